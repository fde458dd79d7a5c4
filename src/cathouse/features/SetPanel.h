#pragma once

#include <string>

#include "cathouse/core/NumberNotation.h"
#include "cathouse/core/PopPanel.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"

namespace PUX_Cat {

// The cat-house settings: the music and vibration switches, the number notation, the language
// box (its entry button stays hidden), and the privacy policy and user agreement. A change of
// language or notation reloads the scene, so every text is written afresh.
class SetPanel : public PopPanel {
public:
    void ToggleMusic();
    void ToggleShake();
    // Stores `language` ("language_English"...) and reloads the cat house, unless the scene
    // already shows it.
    void ChooseLanguage(const std::string& language);
    // Stores the notation and reloads the cat house, unless it is the one in use.
    void ChooseNotation(NumberNotation notation);
    void OpenLanguageBox();
    void CloseLanguageBox();
    void OpenPrivacyPolicy();
    void OpenUserAgreement();

    // The switch faces show the stored values.
    void RefreshMusic();
    void RefreshShake();

    void OnDestroy() override;

protected:
    void Create() override;
    void OnInit() override;
    void OnHidden() override;

private:
    void RefreshLanguage();
    void RefreshNotation();
    void Wire(const std::string& path, void (SetPanel::*action)());

    engine::Ref<engine::Node> langBox_;
};

}  // namespace PUX_Cat
