#pragma once
// frmMain: the converter's one window. Every control keeps its fixed name as member
// name and objectName, so tests and accessibility tools find it by that name.

#include "core/numbers.h"

#include <QMainWindow>

class QAction;
class QActionGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace orvex {

class AboutBox;
class ConversionList;
struct Category;
class FrameCentring;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    // Commands shared by a button and a menu item.
    void clipCopy();
    void clipPaste();
    void eraseList();
    void printList();

    void listCategoryClick();
    void unitListClick();
    void cmdConvertClick();
    void txtValueReturn();
    void chkAAClick(bool checked);

    void cmdAddToListClick();
    void txtScratchPadPopup(const QPoint& globalPos);
    void txtScratchPadKeyboardPopup(const QPoint& globalPos);
    void mnuMUCopyClick();
    void mnuAboutClick();
    void cmdRunCalcClick();

private:
    // The mode whose View item is checked.
    ViewMode viewMode() const;
    void createActions();
    void createMenus();
    void createControls();
    void createCategoryArea(QWidget* area);
    void createUnitArea(QWidget* area);
    void createValueRow(QWidget* area);
    void createListArea(QWidget* area);
    void colourResultBox();
    void setFocusOrder();
    void connectSignals();
    void installKeyboard();
    void fillCategoryList();

    void announceCategoryChange(const Category& category, bool emptiedBoxes);
    QString entryText() const;
    void showConversionFailure();

    const NumberSymbols symbols_; // the user's locale, read once

    // Menu bar and pop-up menu.
    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuMCopy = nullptr;
    QAction* mnuPrintList = nullptr;
    QAction* mnuEraseList = nullptr;
    QAction* nothing = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuCopy = nullptr;
    QActionGroup* viewModes = nullptr;
    QAction* mnuNormal = nullptr;
    QAction* mnuWithout = nullptr;
    QAction* mnuSci = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuMUCopy = nullptr;

    // Controls, by area.
    QFrame* Shape3 = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* listCategory = nullptr;
    QLabel* Label5 = nullptr;

    QFrame* Shape1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* listFrom = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* listTo = nullptr;

    QFrame* Shape2 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtValue = nullptr;
    QPushButton* cmdPaste = nullptr;
    QPushButton* cmdConvert = nullptr;
    QLineEdit* txtResult = nullptr;
    QPushButton* cmdCopy = nullptr;

    QFrame* Shape4 = nullptr;
    QPushButton* cmdAddToList = nullptr;
    QCheckBox* chkAA = nullptr;
    QPushButton* cmdErase = nullptr;
    ConversionList* txtScratchPad = nullptr;
    QPushButton* cmdRunCalc = nullptr;
    QPushButton* cmdPrint = nullptr;

    AboutBox* frmAbout = nullptr; // made on first opening, hidden between openings

    FrameCentring* centring_ = nullptr; // made at the first showing
};

} // namespace orvex
