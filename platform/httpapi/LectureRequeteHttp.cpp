/*
 * Turns bytes held in memory into one request, or into the status that refuses it. LireRequeteHttp
 * parses the head, has DeciderRequeteHttp judge it, and only for a request handed over gathers the
 * body piece by piece, under the limit TailleMaxCorpsHttp gives. Bytes left after that first
 * request are ignored.
 */
#include "platform/httpapi/LectureRequeteHttp.h"

#include <algorithm>
#include <boost/beast/http.hpp>
#include <limits>

namespace calvane {

namespace http = boost::beast::http;

uint64_t TailleMaxCorpsHttp(bool ALongueurAnnoncee, uint64_t ATailleMax,
                            const TReglagesFileRequetesHttp& AReglages) {
  // With a limit of 20000000 and the default setting, a chunked body is held to 10485760 while an
  // announced one may reach 20000000.
  return ALongueurAnnoncee ? ATailleMax
                           : std::min<uint64_t>(ATailleMax, AReglages.TailleMaxCorpsSansLongueur);
}

TLectureRequeteHttp LireRequeteHttp(std::string_view AOctets,
                                    const TReglagesFileRequetesHttp& AReglages,
                                    const std::vector<TPrefixeUrlHttp>& APrefixes,
                                    uint64_t ATailleMaxCorps) {
  TLectureRequeteHttp lecture;
  http::request_parser<http::buffer_body> analyseur;
  analyseur.header_limit(AReglages.TailleMaxEntetes);
  // The parser's own body limit is lifted so that the loop below catches an oversized body and
  // reports CorpsTropGrand, instead of a parse error giving 400.
  analyseur.body_limit(std::numeric_limits<uint64_t>::max());
  boost::beast::error_code erreur;
  // The head, fed as a connection would: whatever bytes have arrived.
  while (!analyseur.is_header_done()) {
    size_t lus = analyseur.put(boost::asio::buffer(AOctets), erreur);
    AOctets.remove_prefix(lus);
    if (erreur == http::error::need_more) {
      lecture.Incomplet = true;
      return lecture;
    }
    if (erreur == http::error::header_limit) {
      lecture.StatutRefus = 431;
      return lecture;
    }
    if (erreur) {
      lecture.StatutRefus = 400;
      return lecture;
    }
  }
  auto& requete = analyseur.get();
  TEnteteRequeteLue entete;
  entete.Verbe = std::string(requete.method_string());
  entete.Version = requete.version();
  entete.Cible = std::string(requete.target());
  for (auto& champ : requete)
    entete.Entetes.emplace_back(std::string(champ.name_string()), std::string(champ.value()));
  entete.Hote = std::string(requete[http::field::host]);
  // A request without a body is already complete once its headers are parsed.
  entete.SansCorps = analyseur.is_done();
  // These fixed ends mean that only prefixes for plain http on port 80 can match; one on port 8080
  // gives 404 here.
  TExtremitesConnexionHttp extremites;
  extremites.AdresseLocale = "127.0.0.1";
  extremites.PortLocal = "80";
  extremites.AdresseDistante = "127.0.0.1";
  extremites.PortDistant = "50000";
  extremites.PortEcoute = 80;
  TDecisionRequeteHttp decision =
      DeciderRequeteHttp(std::move(entete), requete.keep_alive(), APrefixes, extremites);
  if (decision.StatutRefus != 0) {
    lecture.StatutRefus = decision.StatutRefus;
    return lecture;
  }
  // Requete stays set from here on, even if the body then proves incomplete, too large or
  // malformed.
  lecture.Requete = std::move(decision.Requete);
  const uint64_t tailleMax =
      TailleMaxCorpsHttp(analyseur.content_length().has_value(), ATailleMaxCorps, AReglages);
  char piece[C_TaillePieceCorpsHttp];
  while (!analyseur.is_done()) {
    // The parser moves data and shrinks size as it writes, so both are set anew each pass; a size
    // of 384 left means 16384 - 384 = 16000 bytes received.
    requete.body().data = piece;
    requete.body().size = sizeof piece;
    size_t lus = analyseur.put(boost::asio::buffer(AOctets), erreur);
    AOctets.remove_prefix(lus);
    // A full piece is no failure: the next pass offers an empty one.
    if (erreur == http::error::need_buffer) erreur = {};
    size_t recus = sizeof piece - requete.body().size;
    // Tested before the append, so Corps never exceeds the limit; a body of exactly that size
    // passes.
    if (lecture.Corps.size() + recus > tailleMax) {
      lecture.CorpsTropGrand = true;
      return lecture;
    }
    lecture.Corps.append(piece, recus);
    // A pass that takes no input, yields nothing and reports no error would repeat forever, so it
    // counts as the end of the bytes, like need_more.
    if (erreur == http::error::need_more || (lus == 0 && recus == 0 && !erreur)) {
      lecture.Incomplet = true;
      return lecture;
    }
    if (erreur) {
      lecture.StatutRefus = 400;
      return lecture;
    }
  }
  return lecture;
}

}  // namespace calvane
