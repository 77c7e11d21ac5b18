#pragma once

#include <cstdint>

namespace calvane {

// Kinds of request a router keeps apart. The servers route GET and HEAD as GRH_Get and POST
// as GRH_Post.
enum class TypeGenreRequeteHttp : uint8_t { GRH_Get, GRH_Post, GRH_Put, GRH_Delete };
inline constexpr int C_NombreGenresRequeteHttp = 4;

}  // namespace calvane
