#pragma once

#include <string>

#include "cathouse/core/PopPanel.h"

namespace PUX_Cat {

// The settings: the three languages of the cat house. Choosing one stores it and reloads the
// scene in that language.
class SetPanel : public PopPanel {
public:
    // Stores `language` ("language_English"...) and reloads the cat house.
    void ChooseLanguage(const std::string& language);

protected:
    void OnInit() override;
};

}  // namespace PUX_Cat
