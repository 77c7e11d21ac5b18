#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/httpapi/FileRequetesHttp.h"
#include "platform/httpapi/PrefixeUrlHttp.h"

namespace calvane {

// The piece in which a body is read.
inline constexpr size_t C_TaillePieceCorpsHttp = 16384;

// What a connection of the listener makes of one request held whole in memory: the same
// parser, limits and decisions, without a socket. For tests and fuzzing of request reading.
struct TLectureRequeteHttp {
  // The listener's own answer (400, 404, 431), or 0 when the request is handed over.
  uint16_t StatutRefus = 0;
  std::unique_ptr<TRequeteHttpApi> Requete;
  std::string Corps;
  bool CorpsTropGrand = false;
  // The bytes end before the head, or before the body, is complete.
  bool Incomplet = false;
};

// The head is read within AReglages.TailleMaxEntetes; a handed-over request's body within
// ATailleMaxCorps (and TailleMaxCorpsSansLongueur when its length is not announced).
TLectureRequeteHttp LireRequeteHttp(std::string_view AOctets,
                                    const TReglagesFileRequetesHttp& AReglages,
                                    const std::vector<TPrefixeUrlHttp>& APrefixes,
                                    uint64_t ATailleMaxCorps);

// The body limit of a request: a body of unannounced length is also held to the setting.
uint64_t TailleMaxCorpsHttp(bool ALongueurAnnoncee, uint64_t ATailleMax,
                            const TReglagesFileRequetesHttp& AReglages);

}  // namespace calvane
