/*
 * Fills one tile of the sign-in calendar and switches it between its three looks. The constructor
 * finds the tile's parts by node name and writes the reward and the day, but picks no look;
 * SigninPanel::Refresh does that through the three Set calls, which all end in Apply. Apply skips
 * parts the tile lacks.
 */
#include "cathouse/features/SigninItem.h"

#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/Tool.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {
namespace {

template <class T>
T* ComponentAt(engine::Node* tile, const char* path) {
    engine::Node* node = tile->Find(path);
    return node != nullptr ? node->GetComponent<T>() : nullptr;
}

}  // namespace

SigninItem::SigninItem(engine::Node* tile, int day, bool big) : day_(day), big_(big), tile_(tile) {
    auto& data = PUX_DataManager::Instance();
    if (const auto found = data.SigninDict().find(day); found != data.SigninDict().end())
        record_ = found->second;
    else
        spdlog::error("the sign-in table has no day {}", day);
    background_ = tile->GetComponent<engine::Image>();
    yet_ = tile->Find("yet");
    mask_ = tile->Find("mask");
    titleImg_ = ComponentAt<engine::Image>(tile, "titleImg");
    nexttitleImg_ = tile->Find("titleImg/nexttitleImg");
    sunImg_ = tile->Find("sunImg");
    star_ = tile->Find("star");
    if (auto* reward = ComponentAt<engine::Text>(tile, "diamond/Text"))
        reward->SetText(fmt::format("x{}", record_.diamondReward));
    if (auto* tip = ComponentAt<engine::Text>(tile, "tip")) {
        tip->font = PUX_Look::LanguageFont();
        // The pattern is only known at run time, hence fmt::runtime; a malformed one throws
        // fmt::format_error.
        tip->SetText(fmt::format(fmt::runtime(data.Text(2037)), day));
    }
    if (sunImg_) sunSpin_ = Tool::instance().Rotate(sunImg_.Get(), 3, -1);
}

void SigninItem::SetYetSignin() { Apply(true, false); }

void SigninItem::SetCurrentSignin() { Apply(false, true); }

void SigninItem::SetCantSignin() { Apply(false, false); }

void SigninItem::Apply(bool claimed, bool current) {
    if (!tile_) return;
    if (yet_) yet_->SetActive(claimed);
    if (mask_) mask_->SetActive(claimed);
    // Only the image is switched off, not its node: nexttitleImg_ lies under that node and has to
    // show just when this ribbon is hidden.
    if (titleImg_) titleImg_->SetEnabled(!current);
    for (const auto& node : {nexttitleImg_, sunImg_, star_})
        if (node) node->SetActive(current);
    if (current)
        sunSpin_.Restart();
    else
        sunSpin_.Pause();
    // The big tile adds "7": the day to claim gives "signincurrent7" there and "signincurrent" on
    // a small tile.
    const char* sprite = current ? "signincurrent" : "signin";
    if (background_) background_->SetSprite(PUX_AssetManager::Instance().Sprite(std::string(sprite) + (big_ ? "7" : "")));
}

}  // namespace PUX_Cat
