#include "ui/desktop/colourfollower.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QEventLoop>
#include <QFileInfo>

namespace orvex {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColourScheme = QStringLiteral("color-scheme");

// How long the window waits to open in the desktop's colours: a running portal answers in
// a few milliseconds; one that is still starting is followed once it answers.
constexpr int kPreferenceWaitMs = 500;
// KDE's KGlobalSettings notice of a changed palette.
constexpr int kKdePaletteChanged = 0;

// Whether this session has a bus of its own. Without one, libdbus would try to start one
// for the X display, which is no business of a unit converter.
bool sessionBusExpected()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

// The value inside however many variants it came in: the portal's Read wraps it twice.
QVariant unwrapped(QVariant value)
{
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

ColourFollower::ColourFollower(ColourSource source, QObject* parent)
    : QObject(parent), source_(source)
{
    if (source == ColourSource::Qt || !sessionBusExpected()
        || !QDBusConnection::sessionBus().isConnected())
        return;
    // QtDBus finds the slot of a signal by its parameters' type names: QDBusVariant's must be
    // known before the first connection, or connecting fails.
    qRegisterMetaType<QDBusVariant>();
    if (source == ColourSource::Preference)
        followPreference();
    else
        followKdeScheme();
}

void ColourFollower::followPreference()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Listening first, so that no change between the two is lost; from any sender, as Qt's
    // own theme listens, since the portal may only start on the question below.
    bus.connect(QString(), kPortalPath, kSettings, QStringLiteral("SettingChanged"), this,
                SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kSettings,
                                                       QStringLiteral("Read"));
    read << kAppearance << kColourScheme;
    auto* const answer = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                const QDBusMessage reply = call->reply();
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                    takePreference(reply.arguments().constFirst());
                call->deleteLater();
            });
    if (answer->isFinished())
        return;
    QEventLoop wait;
    connect(answer, &QDBusPendingCallWatcher::finished, &wait, &QEventLoop::quit);
    QTimer::singleShot(kPreferenceWaitMs, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

void ColourFollower::followKdeScheme()
{
    // One reading for the several notices that one change of scheme brings.
    kdeReread_.setSingleShot(true);
    kdeReread_.setInterval(100);
    connect(&kdeReread_, &QTimer::timeout, this, &ColourFollower::takeKdeScheme);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Plasma's notice, as its colour settings send it; KConfig's, which any writer of
    // kdeglobals that asks for it sends; and the portal's, where KDE's portal runs.
    bus.connect(QString(), QStringLiteral("/KGlobalSettings"),
                QStringLiteral("org.kde.KGlobalSettings"), QStringLiteral("notifyChange"), this,
                SLOT(kdeSettingsChanged(int)));
    bus.connect(QString(), QStringLiteral("/kdeglobals"), QStringLiteral("org.kde.kconfig.notify"),
                QStringLiteral("ConfigChanged"), this, SLOT(kdeConfigChanged(QDBusMessage)));
    bus.connect(QString(), kPortalPath, kSettings, QStringLiteral("SettingChanged"), this,
                SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
}

void ColourFollower::portalSettingChanged(const QString& group, const QString& key,
                                          const QDBusVariant& value)
{
    if (source_ == ColourSource::KdeScheme) {
        if (group.startsWith(QStringLiteral("org.kde.kdeglobals")))
            kdeReread_.start();
    } else if (group == kAppearance && key == kColourScheme) {
        takePreference(QVariant::fromValue(value));
    }
}

void ColourFollower::kdeSettingsChanged(int kind)
{
    if (kind == kKdePaletteChanged)
        kdeReread_.start();
}

void ColourFollower::kdeConfigChanged(const QDBusMessage&)
{
    // Any group of kdeglobals: a scheme writes many, and a reading costs little.
    kdeReread_.start();
}

void ColourFollower::takePreference(const QVariant& value)
{
    const bool dark = unwrapped(value).toUInt() == static_cast<unsigned>(Preference::Dark);
    if (dark == dark_)
        return;
    dark_ = dark;
    // Anything but dark is Qt's own colours: an empty palette gives them back.
    QApplication::setPalette(dark ? darkPalette() : QPalette());
}

void ColourFollower::takeKdeScheme()
{
    QApplication::setPalette(kdePalette(kdeglobalsFiles()));
}

} // namespace orvex
