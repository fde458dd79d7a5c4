#pragma once

#include <string>

#include "platform/io/Json.h"

namespace dressup {

// The maker's games; a contact of `common` belongs to all of them.
enum class GameName { common = 0, DressCat = 1 };

// One contact of "Data/commune": a social channel or address shown in the contact panel.
struct ContactData {
    int locaGame = 0;
    std::string icon;
    std::string socialname;
    std::string linkName;
    // Tapping opens `arriveLink`; otherwise it copies `linkName`.
    bool formLink = false;
    std::string arriveLink;
    // 1 Chinese, 2 English, 3 traditional Chinese.
    int country = 0;
};

ENGINE_JSON_RECORD(ContactData, locaGame, icon, socialname, linkName, formLink, arriveLink, country)

// One line of the contact panel's own language tables.
struct ContactLanData {
    int ID = 0;
    std::string text;
};

ENGINE_JSON_RECORD(ContactLanData, ID, text)

}  // namespace dressup
