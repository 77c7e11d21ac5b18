#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "platform/httpapi/FileRequetesHttp.h"

namespace calvane {

// Reply headers by number (the server interface's numbering).
inline constexpr int C_EnteteReponseCacheControl = 0;
inline constexpr int C_EnteteReponseConnection = 1;
inline constexpr int C_EnteteReponsePragma = 4;
inline constexpr int C_EnteteReponseContentLength = 11;
inline constexpr int C_EnteteReponseContentType = 12;
inline constexpr int C_EnteteReponseContentEncoding = 13;
inline constexpr int C_EnteteReponseExpires = 18;
inline constexpr int C_EnteteReponseLastModified = 19;
inline constexpr int C_EnteteReponseETag = 22;
inline constexpr int C_EnteteReponseLocation = 23;
inline constexpr int C_EnteteReponseServer = 26;
inline constexpr int C_EnteteReponseVary = 28;
inline constexpr int C_EnteteReponseWwwAuthenticate = 29;
inline constexpr int C_NombreEntetesReponse = 30;

inline constexpr uint32_t C_DureeMaxDiffereeParDefaut = 300000;

// One request from its headers to its reply: the request as the listener gave it, the body
// received, and the reply being built. Owned by the main thread while it handles it.
class TEchangeServeurHttp : public TObjetInterfacable {
  CALVANE_CLASSE(TEchangeServeurHttp, TObjetInterfacable)

 public:
  TEchangeServeurHttp() = default;

  void SetRequete(std::unique_ptr<TRequeteHttpApi> ARequete) { FRequete = std::move(ARequete); }
  const TRequeteHttpApi& GetRequete() const;
  uint64_t GetIdRequete() const { return FRequete ? FRequete->IdRequete : 0; }
  bool AccepteXhtml() const;

  // Request headers: by number, or by name (case ignored); empty when absent. Their bytes are
  // read as the ANSI code page.
  std::string GetEnteteRequete(int ANumero) const;
  std::string GetEnteteRequeteParNom(const std::string& ANom) const;

  // Reply headers are US-ASCII: any other character is sent as "?".
  std::string GetEnteteReponse(int ANumero) const;
  void SetEnteteReponse(int ANumero, const std::string& ATexte);
  // 0: "Proxy-Connection", 1: "Content-Disposition".
  std::string GetEnteteSupplementaire(int ANumero) const;
  void SetEnteteSupplementaire(int ANumero, const std::string& ATexte);
  void SetLastModified(TDateTime ADate);
  void SetExpires(TDateTime ADate);

  void AjouterCorpsRecu(const std::string& AOctets) { FCorpsRecu += AOctets; }
  // Takes the body that came with the headers as the body received, when it is within
  // TailleMaxCorps; false otherwise (none, or one to be asked of the listener, which holds it
  // to the limit).
  bool PrendreCorpsArrive();
  // A body came with the headers and was not taken: a reply now leaves it unanswered.
  bool CorpsArriveNonPris() const { return FRequete && FRequete->CorpsArrive.has_value(); }
  const std::string& CorpsRecu() const { return FCorpsRecu; }

  uint16_t GetStatutBrut() const { return FStatut; }
  const std::string& GetRaison() const { return FRaison; }
  void SetStatutEtRaison(uint16_t AStatut, const std::string& ARaison);
  // Reply body, its length and its content type.
  void SetCorpsReponse(std::string AOctets, const std::string& AContentType);
  const std::string& GetCorpsReponse() const {
    return FCorpsAFaire ? FCorpsAFaire->OctetsSurThreadPrincipal() : FCorpsReponse;
  }
  // A body shared with others (a file kept in memory): the listener sends it without a copy.
  void SetCorpsReponsePartage(std::shared_ptr<const std::string> AOctets,
                              const std::string& AContentType);
  // A body made by the listener as it writes the reply (its Content-Length then).
  void SetCorpsReponseAFaire(std::shared_ptr<TCorpsAFaire> AOctets,
                             const std::string& AContentType);
  size_t TailleCorpsReponse() const {
    if (FCorpsAFaire) return FCorpsAFaire->OctetsSurThreadPrincipal().size();
    return FCorpsPartage ? FCorpsPartage->size() : FCorpsReponse.size();
  }
  // The reply as it will be sent.
  TReponseHttpApi PreparerReponse() const;
  // The same, the body moved out rather than copied: the exchange is done with it.
  TReponseHttpApi ExtraireReponse();
  // 500 with an XHTML page holding the message (escaped).
  virtual void RepondreErreurInterne(const std::string& AMessage);

  bool Deconnecter = false;
  bool ReponseDifferee = false;
  uint32_t DebutDifferee = 0;
  uint32_t DureeMaxDifferee = C_DureeMaxDiffereeParDefaut;
  // Given by the server: any thread may call it once a deferred reply's answer has arrived.
  std::function<void()> ReveilDiffere;
  // Asked by the run that defers: run again at the latest after that many milliseconds.
  std::optional<uint32_t> DelaiRelanceDifferee;
  // The largest body the main thread will take for this request (set when its headers are
  // checked).
  uint64_t TailleMaxCorps = 10485760;

 protected:
  std::unique_ptr<TRequeteHttpApi> FRequete;

 private:
  std::string FCorpsRecu;
  std::string FCorpsReponse;
  std::shared_ptr<const std::string> FCorpsPartage;
  std::shared_ptr<TCorpsAFaire> FCorpsAFaire;
  uint16_t FStatut = 0;
  std::string FRaison;
  std::array<std::string, C_NombreEntetesReponse> FEntetesReponse;
  std::array<std::string, 2> FEntetesSupplementaires;
};

// Text in US-ASCII: each character outside it becomes "?".
std::string EnAscii(const std::string& ATexte);

}  // namespace calvane
