#pragma once

// Values the build supplies. None of them is ever logged or shown.
namespace services::BuildSettings {

// 24 characters: the AES-192 key that keeps the coin and diamond balances at rest.
inline constexpr const char* CurrencyKey = "dC7pQ2vL9xR4mT8wZ1kB6nHs";

// 8 hexadecimal characters: the application key of the ad-mediation service.
inline constexpr const char* AdsAppKey = "5a1c9e3f";

// The game's page in the platform's app store.
inline constexpr const char* AppStoreUrl = "https://play.google.com/store/apps/details?id=com.dresscat.game";

// The pages the privacy-policy and user-agreement entries open.
inline constexpr const char* PrivacyPolicyUrl = "https://www.dresscat.game/privacy";
inline constexpr const char* UserAgreementUrl = "https://www.dresscat.game/terms";

// The network-time service: a GET answers two characters, then the Unix time in milliseconds.
inline constexpr const char* NetworkTimeUrl = "https://api.dresscat.game/time";

// 22 characters: the developer key of the install-attribution service.
inline constexpr const char* AttributionDevKey = "Xq4nV8sKp2LmT7wR9cYb3H";

// Prefix of the preference keys that mark an attribution event as already sent.
inline constexpr const char* AttributionOncePrefix = "AttributionOnce_";

// Prefix of the preference keys that mark a once-only event of the general sinks as sent.
inline constexpr const char* EventSinkOncePrefix = "EventSinkOnce_";

}  // namespace services::BuildSettings
