#include "tests/ui/model/actions.h"

#include "tests/ui/model/driver.h"
#include "tests/ui/model/random_user.h"

namespace orvex::test {

namespace {

using U = RandomUser;
using D = Driver;
constexpr bool kTarget = true;
constexpr bool kNoTarget = false;

// Each action is drawn by its row's weight out of the sum of all weights, in the table's
// order; a variant of a gesture is a row of its own. Any change to the rows or their
// weights, a row added at the end too, sends the fixed seeds of the suite along new roads:
// after one, run explore with random seeds as well.
// clang-format off
constexpr ActionKind kActions[] = {
    // verb                weight target     generator          performer
    {"click",               240, kTarget,   &U::clickItem,     &D::clickItem},
    {"ctrl+click",          144, kTarget,   &U::clickItem,     &D::clickItem},
    {"shift+click",          48, kTarget,   &U::clickItem,     &D::clickItem},
    {"ctrl+shift+click",     48, kTarget,   &U::clickItem,     &D::clickItem},
    {"click-blank",          30, kTarget,   &U::clickBlank,    &D::clickBlank},
    {"ctrl+click-blank",     30, kTarget,   &U::clickBlank,    &D::clickBlank},
    {"key",                 420, kTarget,   &U::listKey,       &D::listKey},
    {"replace",             180, kNoTarget, &U::typing,        &D::replaceValue},
    {"type",                 90, kNoTarget, &U::typing,        &D::typeValue},
    {"outside-copy",        189, kNoTarget, &U::outsideCopy,   &D::outsideCopy},
    {"outside-copy-picture", 21, kNoTarget, &U::plain,         &D::outsideCopyPicture},
    {"enter",               100, kNoTarget, &U::plain,         &D::enter},
    {"convert-click",       100, kNoTarget, &U::plain,         &D::convertClick},
    {"convert-alt-o",       100, kNoTarget, &U::plain,         &D::convertAltO},
    {"auto",                120, kNoTarget, &U::plain,         &D::toggleAuto},
    {"add",                 150, kNoTarget, &U::plain,         &D::add},
    {"erase-button",         30, kNoTarget, &U::plain,         &D::eraseButton},
    {"erase-menu",           30, kNoTarget, &U::plain,         &D::eraseMenu},
    {"view",                 90, kNoTarget, &U::viewMenu,      &D::viewMenu},
    {"copy-button",          45, kNoTarget, &U::plain,         &D::copyButton},
    {"copy-menu",            45, kNoTarget, &U::plain,         &D::copyMenu},
    {"copy-key",             45, kTarget,   &U::clipboardKey,  &D::copyKey},
    {"paste-button",         45, kNoTarget, &U::plain,         &D::pasteButton},
    {"paste-menu",           45, kNoTarget, &U::plain,         &D::pasteMenu},
    {"paste-key",            45, kTarget,   &U::clipboardKey,  &D::pasteKey},
    {"popup-copy",          420, kNoTarget, &U::popupCopy,     &D::popupCopy},
    {"about",                90, kNoTarget, &U::plain,         &D::about},
    {"minimise",             60, kNoTarget, &U::plain,         &D::minimise},
    {"access",              180, kNoTarget, &U::accessKey,     &D::accessKey},
    {"view-keys",            90, kNoTarget, &U::viewKeys,      &D::viewKeys},
    {"erase-keys",           60, kNoTarget, &U::plain,         &D::eraseByKeys},
};
// clang-format on

// A row of weight 0 would never be drawn, and explore would never try its action.
constexpr bool everyRowDrawn()
{
    for (const ActionKind& kind : kActions)
        if (kind.weight <= 0)
            return false;
    return true;
}
static_assert(everyRowDrawn(), "every action needs a weight above 0");

} // namespace

std::span<const ActionKind> actionKinds()
{
    return kActions;
}

const ActionKind* actionKind(const QString& verb)
{
    for (const ActionKind& kind : kActions)
        if (verb == QLatin1String(kind.verb))
            return &kind;
    return nullptr;
}

bool takesTarget(const QString& verb)
{
    const ActionKind* kind = actionKind(verb);
    return kind && kind->takesTarget;
}

} // namespace orvex::test
