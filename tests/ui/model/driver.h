#pragma once
// The window under real mouse and key input, and the model beside it: each action is done
// on the window by a member below and told to the model, then the two are compared.

#include "tests/ui/modalcatcher.h"
#include "tests/ui/model/script.h"
#include "tests/ui/model/window_model.h"
#include "tests/ui/session.h"

#include <QElapsedTimer>

namespace orvex {
class ConversionList;
}

namespace orvex::test {

// The number conventions the model test runs in: "point" or "comma".
QLocale localeNamed(const QString& convention);

class Driver {
public:
    explicit Driver(const QLocale& locale);

    bool ready() { return s.ready(); }

    // Performs one action; an empty text when the window still agrees with the model.
    QString step(const QString& text);

    Session s;
    WindowModel m;

    // The members of the action table, one per verb or family of verbs: each does the
    // action and tells the model; a text says where the window went its own way.
    QString clickItem(const Action& a);
    QString clickBlank(const Action& a);
    QString listKey(const Action& a);
    QString typeValue(const Action& a);
    QString replaceValue(const Action& a);
    QString outsideCopy(const Action& a);
    QString outsideCopyPicture(const Action& a);
    QString enter(const Action& a);
    QString convertClick(const Action& a);
    QString convertAltO(const Action& a);
    QString toggleAuto(const Action& a);
    QString add(const Action& a);
    QString eraseButton(const Action& a);
    QString eraseMenu(const Action& a);
    QString eraseByKeys(const Action& a);
    QString viewMenu(const Action& a);
    QString copyButton(const Action& a);
    QString copyMenu(const Action& a);
    QString copyKey(const Action& a);
    QString pasteButton(const Action& a);
    QString pasteMenu(const Action& a);
    QString pasteKey(const Action& a);
    QString popupCopy(const Action& a);
    QString about(const Action& a);
    QString minimise(const Action& a);
    QString accessKey(const Action& a);
    QString viewKeys(const Action& a);

private:
    QListWidget* list(const QString& name) { return s.find<QListWidget>(qPrintable(name)); }
    ConversionList* scratchPad();
    QWidget* keyTarget();

    void choose(const QString& listName, const QString& item);
    QString selectedInModel(const QString& listName) const;
    QStringList itemsInModel(const QString& listName) const;
    void focusList(QListWidget* l);
    void focus(const QString& target);
    QString backActive();
    QString menuCommand(const char* menuName, const char* actionName);
    void waitForNewSearch();
    QString moveInList(const Action& a, QListWidget* l, int& target);
    bool disabledList(const QString& target);
    QString keyCommand(const QString& target, Qt::Key key);
    void selectInList(int lineNo, int length);
    QString compare();

    ModalCatcher catcher {ModalCatcher::MessageBoxesOnly};
    // When the last key that searched a list by its letters (a letter, or the blank of
    // Ctrl+Space) was pressed: the next letter waits until it starts a new search.
    QElapsedTimer lastSearchKey_;
};

} // namespace orvex::test
