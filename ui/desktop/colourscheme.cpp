#include "ui/desktop/colourscheme.h"

#include "ui/desktop/session.h"

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStandardPaths>

#include <memory>
#include <optional>
#include <vector>

namespace orvex {

ColourSource colourSourceFor(const QProcessEnvironment& environment,
                             const std::function<bool()>& qtHasPlasmaTheme)
{
    // A platform theme the user chose (qt6ct, gtk3, kde) keeps the colours it gives.
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORMTHEME")).isEmpty())
        return ColourSource::Qt;
    const QStringList desktops = desktopsNamed(environment);
    if (desktops.isEmpty())
        return ColourSource::Qt;
    // Qt reads KDE's scheme at start where KDE says which release it is, from the files
    // of that release's place (Plasma 5 and later).
    if (desktops.contains(QStringLiteral("KDE"))
        && environment.value(QStringLiteral("KDE_SESSION_VERSION")).toInt() >= 5)
        return qtHasPlasmaTheme() ? ColourSource::Qt : ColourSource::KdeScheme;
    return ColourSource::Preference;
}

bool qtHasPlasmaTheme()
{
    return qtHasPlugin(QStringLiteral("platformthemes/KDEPlasmaPlatformTheme6.so"));
}

QPalette darkPalette()
{
    // GNOME's dark colours: window, views, buttons, the accent for selections, and text
    // at half strength where disabled.
    const QColor window(0x24, 0x24, 0x24);
    const QColor view(0x1e, 0x1e, 0x1e);
    const QColor button(0x3a, 0x3a, 0x3a);
    const QColor text(0xff, 0xff, 0xff);
    const QColor disabledText(0x91, 0x91, 0x91);
    const QColor accent(0x35, 0x84, 0xe4);
    QPalette palette(button, window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, view);
    palette.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2a));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, text);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::ToolTipBase, QColor(0x38, 0x38, 0x38));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Link, QColor(0x78, 0xae, 0xed));
    palette.setColor(QPalette::LinkVisited, QColor(0xc0, 0x61, 0xcb));
    palette.setColor(QPalette::Light, button.lighter(150));
    palette.setColor(QPalette::Midlight, button.lighter(125));
    palette.setColor(QPalette::Mid, button.darker(150));
    palette.setColor(QPalette::Dark, button.darker(200));
    palette.setColor(QPalette::Shadow, Qt::black);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, button);
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, disabledText);
    return palette;
}

namespace {

struct KdeColour {
    QPalette::ColorRole role;
    const char* key;
};

// The roles Qt takes from KDE's scheme, the button's first.
constexpr KdeColour kKdeColours[] = {
    {QPalette::Button, "Colors:Button/BackgroundNormal"},
    {QPalette::Window, "Colors:Window/BackgroundNormal"},
    {QPalette::Text, "Colors:View/ForegroundNormal"},
    {QPalette::WindowText, "Colors:Window/ForegroundNormal"},
    {QPalette::Base, "Colors:View/BackgroundNormal"},
    {QPalette::Highlight, "Colors:Selection/BackgroundNormal"},
    {QPalette::HighlightedText, "Colors:Selection/ForegroundNormal"},
    {QPalette::AlternateBase, "Colors:View/BackgroundAlternate"},
    {QPalette::ButtonText, "Colors:Button/ForegroundNormal"},
    {QPalette::Link, "Colors:View/ForegroundLink"},
    {QPalette::LinkVisited, "Colors:View/ForegroundVisited"},
    {QPalette::ToolTipBase, "Colors:Tooltip/BackgroundNormal"},
    {QPalette::ToolTipText, "Colors:Tooltip/ForegroundNormal"},
};

using KdeFiles = std::vector<std::unique_ptr<QSettings>>;

// The colour the first file naming `key` gives, as "red,green,blue"; none where that file's
// entry is no such colour.
std::optional<QColor> kdeColour(const KdeFiles& files, const char* key)
{
    for (const auto& file : files) {
        const QVariant value = file->value(QLatin1String(key));
        if (!value.isValid())
            continue;
        const QStringList parts = value.toStringList();
        if (parts.size() != 3)
            return std::nullopt;
        return QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
    }
    return std::nullopt;
}

} // namespace

QPalette kdePalette(const QStringList& kdeglobals)
{
    KdeFiles files;
    for (const QString& path : kdeglobals)
        files.push_back(std::make_unique<QSettings>(path, QSettings::IniFormat));

    const std::optional<QColor> button = kdeColour(files, kKdeColours[0].key);
    if (!button)
        return QPalette(QColor(223, 220, 217), QColor(214, 210, 208)); // KDE's own defaults

    // Only KDE's roles are set: the rest come from the style, as at start.
    QPalette palette;
    for (const KdeColour& entry : kKdeColours) {
        if (const std::optional<QColor> colour = kdeColour(files, entry.key))
            palette.setBrush(entry.role, *colour);
    }

    // KDE derives its disabled colours through effects of its own; Qt, and so this, takes
    // them from the button's colour, darker on a light scheme and lighter on a dark one.
    const bool light = button->value() > 128;
    const QBrush buttonBrush(*button);
    const QBrush dark(button->darker(light ? 200 : 50));
    const QBrush dark150(button->darker(light ? 150 : 75));
    const QBrush light150(button->lighter(light ? 150 : 75));
    const QBrush lighter(button->lighter(light ? 200 : 50));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setBrush(QPalette::Disabled, role, dark);
    for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
        palette.setBrush(QPalette::Disabled, role, buttonBrush);
    palette.setBrush(QPalette::Disabled, QPalette::BrightText, QBrush(Qt::white));
    palette.setBrush(QPalette::Disabled, QPalette::Highlight, dark150);
    palette.setBrush(QPalette::Disabled, QPalette::HighlightedText, light150);
    palette.setBrush(QPalette::Light, lighter);
    palette.setBrush(QPalette::Midlight, light150);
    palette.setBrush(QPalette::Mid, dark150);
    palette.setBrush(QPalette::Dark, dark);
    return palette;
}

QStringList kdeglobalsFiles()
{
    QStringList files;
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString path = folder + QStringLiteral("/kdeglobals");
        if (QFileInfo(path).isReadable())
            files.append(path);
    }
    return files;
}

} // namespace orvex
