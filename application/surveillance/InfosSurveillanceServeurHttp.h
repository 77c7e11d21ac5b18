#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/Version.h"
#include "http/console/I_ComposantsServeurConsole.h"

namespace calvane {

// Where the monitoring figures come from; an absent source gives false, 0 or nothing.
struct TSourcesSurveillanceServeurHttp {
  TypeVersion Version;
  // The process's peak memory; null: TMemory::ProcessMemory.
  std::function<uint32_t()> TailleProcessus;
  std::function<bool()> ConnecteAuServeur;
  std::function<bool()> BaseChargee;
  // The loaded base's file name without its folder; empty when none.
  std::function<std::string()> NomBaseChargee;
  std::function<bool()> ModeExclusif;
  // Entries waiting to be sent to the data server.
  std::function<uint32_t()> NombreSaisiesEnAttente;
  // The spaces server runs and the publication manager says they are published.
  std::function<bool()> SitePublie;
  // The sessions of one kind of web space in the session table.
  std::function<uint32_t(uint32_t AGenreEspace)> NombreSessionsEspace;
  // The CAS client's text; none when the publication has no CAS client.
  std::function<std::optional<std::string>()> ClientCas;
};

// The snapshot of the server's health that the administration asks for: the server's first
// seven elements. Main thread.
class TInfosSurveillanceServeurHttp : public TObjetInterfacable,
                                      public virtual IInfosSurveillanceServeur {
  CALVANE_CLASSE(TInfosSurveillanceServeurHttp, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInfosSurveillanceServeur)

 public:
  explicit TInfosSurveillanceServeurHttp(TSourcesSurveillanceServeurHttp ASources);

  void Remplir(const TNoeudXml& ARacine) override;
  // Raises: the web server keeps none.
  [[noreturn]] std::string Statistiques();

 protected:
  static void Ajouter(const TNoeudXml& ARacine, std::string_view ANom, std::string_view AValeur);
  static void AjouterBooleen(const TNoeudXml& ARacine, std::string_view ANom,
                             const std::function<bool()>& ASource);

  TSourcesSurveillanceServeurHttp FSources;
};

// The product's snapshot: the published state, the connected web clients and the CAS client.
class TInfosSurveillanceServeurHttpCVL : public TInfosSurveillanceServeurHttp {
  CALVANE_CLASSE(TInfosSurveillanceServeurHttpCVL, TInfosSurveillanceServeurHttp)

 public:
  using TInfosSurveillanceServeurHttp::TInfosSurveillanceServeurHttp;

  void Remplir(const TNoeudXml& ARacine) override;
};

}  // namespace calvane
