#pragma once

#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace engine {

// SHA-256 over bytes fed in pieces (OpenSSL), answered as 64 lowercase hex digits.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(std::string_view bytes);
    // The digest of everything fed so far; the hash is spent afterwards.
    std::string HexDigest();

    static std::string Of(std::string_view bytes);

private:
    evp_md_ctx_st* context_;
};

}  // namespace engine
