// The preference store fed keys and values of any bytes, checked against a plain map: every value
// reads back as stored, a read of another type gives the default, deletes forget.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <variant>

#include "FuzzSupport.h"
#include "platform/io/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

using Value = std::variant<int, float, std::string>;

// Count must stay last: the fuzz loop draws from 0 to Count - 1, here 0 to 6. A new operation goes
// before it and needs its own case in the switch.
enum class Op { SetInt, SetFloat, SetString, Check, Delete, DeleteAll, Reopen, Count };

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

// Compares bits rather than values: 0.0f and -0.0f differ, and a NaN matches a NaN with the same
// bits, where == would answer the other way in both cases.
bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Reads one key as all three types, whatever the model holds for it. A key holding the integer 5
// must read as 5, -7.5f and "none"; a key the model lacks must give all three defaults.
void Check(const std::map<std::string, Value>& model, const std::string& key) {
    const auto found = model.find(key);
    fuzzsupport::Require(PlayerPrefs::HasKey(key) == (found != model.end()), "HasKey agrees with what was stored");
    const Value* value = found == model.end() ? nullptr : &found->second;
    const int* asInt = value ? std::get_if<int>(value) : nullptr;
    const float* asFloat = value ? std::get_if<float>(value) : nullptr;
    const std::string* asText = value ? std::get_if<std::string>(value) : nullptr;
    fuzzsupport::Require(PlayerPrefs::GetInt(key, -7) == (asInt ? *asInt : -7), "an integer reads back");
    // NaN is kept as "no number", which reads as the default.
    const float wantFloat = asFloat && !std::isnan(*asFloat) ? *asFloat : -7.5f;
    fuzzsupport::Require(SameFloat(PlayerPrefs::GetFloat(key, -7.5f), wantFloat), "a float reads back");
    fuzzsupport::Require(PlayerPrefs::GetString(key, "none") == (asText ? *asText : "none"), "a text reads back");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLogs();
    Folder() = fuzzsupport::ScratchFolder("prefs");
    PlayerPrefs::Open(Folder());
    // Folder() made its static path before this object, so the path is destroyed after it and is
    // still valid in the destructor. The store closes before its folder goes, and the error_code
    // overload reports a failed removal without throwing.
    static const struct Tidy {
        ~Tidy() {
            PlayerPrefs::Close();
            std::error_code ec;
            std::filesystem::remove_all(Folder(), ec);
        }
    } tidy;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The store outlives a single input while the model starts empty, so leftovers from the
    // previous input would fail the checks.
    PlayerPrefs::DeleteAll();
    std::map<std::string, Value> model;
    for (int ops = 0; ops < 16 && input.remaining_bytes() > 0; ++ops) {
        const auto op = static_cast<Op>(input.ConsumeIntegralInRange<int>(0, static_cast<int>(Op::Count) - 1));
        // Drawn for each operation, even DeleteAll and Reopen, which ignore it. Drawing it only
        // where needed would change what existing inputs decode to.
        const std::string key = input.ConsumeRandomLengthString(24);
        switch (op) {
            case Op::SetInt: {
                const int value = input.ConsumeIntegral<int>();
                PlayerPrefs::SetInt(key, value);
                model[key] = value;
                break;
            }
            case Op::SetFloat: {
                float value = 0;
                // Raw bytes reach any bit pattern, NaN and infinities included. Near the end of
                // the input fewer than four may come back; the rest of the value then stays zero.
                const auto bytes = input.ConsumeBytes<std::uint8_t>(sizeof value);
                if (!bytes.empty()) std::memcpy(&value, bytes.data(), bytes.size());
                PlayerPrefs::SetFloat(key, value);
                model[key] = value;
                break;
            }
            case Op::SetString: {
                const std::string value = input.ConsumeRandomLengthString(256);
                PlayerPrefs::SetString(key, value);
                model[key] = value;
                break;
            }
            case Op::Check: Check(model, key); break;
            case Op::Delete:
                PlayerPrefs::DeleteKey(key);
                model.erase(key);
                break;
            case Op::DeleteAll:
                PlayerPrefs::DeleteAll();
                model.clear();
                break;
            // The model is left alone, so later checks demand that the stored values survive
            // opening the same folder again.
            case Op::Reopen: PlayerPrefs::Open(Folder()); break;
            case Op::Count: break;
        }
    }
    // Catches a write to one key that disturbed another. Deleted keys are no longer in the model,
    // so only the Check operation looks at absent ones.
    for (const auto& [key, value] : model) Check(model, key);
    return 0;
}
