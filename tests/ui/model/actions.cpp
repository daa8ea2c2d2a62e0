#include "tests/ui/model/actions.h"

#include "tests/ui/model/driver.h"
#include "tests/ui/model/random_user.h"

namespace orvex::test {

namespace {

using U = RandomUser;
using D = Driver;
constexpr bool kTarget = true;
constexpr bool kNoTarget = false;

// The order and the weights are those the fixed seeds' sequences were written with: a new
// row goes at the end, or the seeds walk other roads.
// clang-format off
constexpr ActionKind kActions[] = {
    // verb                weight target     generator        performer
    {"click",                16, kTarget,   &U::clickItem,   &D::clickItem},
    {"ctrl+click",            0, kTarget,   &U::clickItem,   &D::clickItem},
    {"shift+click",           0, kTarget,   &U::clickItem,   &D::clickItem},
    {"ctrl+shift+click",      0, kTarget,   &U::clickItem,   &D::clickItem},
    {"click-blank",           2, kTarget,   &U::clickBlank,  &D::clickBlank},
    {"ctrl+click-blank",      0, kTarget,   &U::clickBlank,  &D::clickBlank},
    {"key",                  14, kTarget,   &U::listKey,     &D::listKey},
    {"replace",               9, kNoTarget, &U::typing,      &D::replaceValue},
    {"type",                  0, kNoTarget, &U::typing,      &D::typeValue},
    {"outside-copy",          7, kNoTarget, &U::outsideCopy, &D::outsideCopy},
    {"outside-copy-picture",  0, kNoTarget, &U::outsideCopy, &D::outsideCopyPicture},
    {"enter",                10, kNoTarget, &U::convert,     &D::enter},
    {"convert-click",         0, kNoTarget, &U::convert,     &D::convertClick},
    {"convert-alt-o",         0, kNoTarget, &U::convert,     &D::convertAltO},
    {"auto",                  4, kNoTarget, &U::plain,       &D::toggleAuto},
    {"add",                   5, kNoTarget, &U::plain,       &D::add},
    {"erase-button",          2, kNoTarget, &U::erase,       &D::eraseButton},
    {"erase-menu",            0, kNoTarget, &U::erase,       &D::eraseMenu},
    {"view",                  3, kNoTarget, &U::viewMenu,    &D::viewMenu},
    {"copy-button",           9, kNoTarget, &U::clipboard,   &D::copyButton},
    {"copy-menu",             0, kNoTarget, &U::clipboard,   &D::copyMenu},
    {"copy-key",              0, kTarget,   &U::clipboard,   &D::copyKey},
    {"paste-button",          0, kNoTarget, &U::clipboard,   &D::pasteButton},
    {"paste-menu",            0, kNoTarget, &U::clipboard,   &D::pasteMenu},
    {"paste-key",             0, kTarget,   &U::clipboard,   &D::pasteKey},
    {"popup-copy",           14, kNoTarget, &U::popupCopy,   &D::popupCopy},
    {"about",                 3, kNoTarget, &U::plain,       &D::about},
    {"minimise",              2, kNoTarget, &U::plain,       &D::minimise},
    {"access",                6, kNoTarget, &U::accessKey,   &D::accessKey},
    {"view-keys",             3, kNoTarget, &U::viewKeys,    &D::viewKeys},
    {"erase-keys",            2, kNoTarget, &U::plain,       &D::eraseByKeys},
};
// clang-format on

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
