#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The desktop side of the game's tool class: toasts, the country and sharing pictures.
class DeviceTools {
public:
    // `duration` 0 shows a short toast, anything else a long one.
    static void ShowToast(std::string_view text, int duration);
    // The region of the system locale ("US"); empty when unknown.
    static std::string GetPhoneGPSCountry();
    // Copies the picture (absolute, or relative to the data folder) into the shared-pictures
    // folder (SharedPictures), unless it is there already, and opens it with the desktop opener
    // when there is one.
    // The copy's path, empty (logged) when the picture cannot be read or written.
    static std::filesystem::path ShareImage(std::string_view path, std::string_view title, std::string_view link);
};

}  // namespace engine
