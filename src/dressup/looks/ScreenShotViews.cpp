/*
 * Looks up the screenshot panel's labels once at start, skipping unset ones; both share labels use
 * the same text number.
 */
#include "dressup/looks/ScreenShotViews.h"

#include "app/loading/TextManager.h"

namespace dressup {

void ScreenShotViews::Start() {
    app::TextManager& texts = app::TextManager::Instance();
    if (SaveAsHeadText) SaveAsHeadText->SetText(texts(kSaveAsHeadText, SaveAsHeadText.Get()));
    if (ShareText) ShareText->SetText(texts(kShareText, ShareText.Get()));
    if (ShareSmallText) ShareSmallText->SetText(texts(kShareText, ShareSmallText.Get()));
}

}  // namespace dressup
