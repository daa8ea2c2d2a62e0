#pragma once
// Keeps the application's colours in step with the desktop's dark or light style while the
// program runs, where Qt does not (ui/desktop/colourscheme.h says where): told by the
// desktop's settings portal, or by KDE's own notices of a changed colour scheme, over the
// session's D-Bus.

#include "ui/desktop/colourscheme.h"

#include <QObject>
#include <QTimer>

class QDBusMessage;
class QDBusVariant;

namespace orvex {

class ColourFollower : public QObject {
    Q_OBJECT

public:
    // Follows `source` from now on, taking the desktop's present preference first; does
    // nothing for ColourSource::Qt or without a session bus.
    ColourFollower(ColourSource source, QObject* parent);

private slots:
    void portalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);
    void kdeSettingsChanged(int kind);
    void kdeConfigChanged(const QDBusMessage& message);

private:
    void followPreference();
    void followKdeScheme();
    void takePreference(const QVariant& value);
    void takeKdeScheme();

    const ColourSource source_;
    bool dark_ = false;
    QTimer kdeReread_;
};

} // namespace orvex
