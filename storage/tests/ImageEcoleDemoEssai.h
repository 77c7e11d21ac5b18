#pragma once

// The demo school as the data server publishes it: its base image, read and
// written as the server reads a downloaded base and writes it back, and the
// image of the demo holding a row in every table that can get one.

#include <memory>
#include <string>
#include <vector>

#include "foundation/serialisation/FSTout.h"
#include "foundation/basestockee/RuzBaseEcriture.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/cadre/RuzFormattersMrv.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/EcoleDemoEssai.h"
#include "storage/tests/TablesRempliesEssai.h"

namespace calvane::essai {

// A school base and its image at AVersion.
struct TBaseEtImageDemo {
  TBaseEtImageDemo(TBaseXiMrv& ABase, const TypeVersion& AVersion)
      : Ruz(CreerPossede<TRuzBaseMrv>(ABase, 0, Creer<TListeRuzFormatterClassMrv>(), AVersion,
                                      InstanciateursTablesMrv())) {
    Ruz->InstancierPourVersion(AVersion, false);
  }
  // The image; a write that fails raises with the whole report.
  Octets Ecrire() {
    TMemoryStream flux;
    try {
      EcrireImageBase(*Ruz, flux);
    } catch (EResultat& e) {
      throw Exception(std::string(e.what()) + " : " +
                      Messages(Interroger<IErreur>(e.GetResultat())));
    }
    return Contenu(flux);
  }
  // The DATA block of the stored table ANom: its head and rows.
  std::string Bloc(const std::string& ANom) { return BlocDe(*Ruz->GetRuzDonneeParNom(ANom)); }
  static std::string BlocDe(TCustomRuzDonnee& ATable) {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    ATable.Serialiser(formateur, TFSTout::Format());
    return std::string(flux.Octets());
  }
  // Reads AOctets as the server reads a downloaded base; the load report.
  std::string Lire(const Octets& AOctets) {
    TMemoryStream flux;
    flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    flux.SetPosition(0);
    TBinaryFormatter binaire(flux);
    const TClasseRuzFormatter* classe = Ruz->GetListeFormatters()->ClassePourFormateur(binaire, "");
    if (!classe) return "format inconnu";
    std::unique_ptr<TRuzFormatter> formateur = classe->Creer(binaire);
    TRef<IErreur> erreur;
    try {
      Ruz->LireBase(*formateur, erreur);
    } catch (const std::exception& e) {
      return std::string(e.what()) + " : " + Messages(erreur);
    }
    if (flux.Position() != flux.Size()) return "octets non lus";
    return Messages(erreur);
  }

  std::unique_ptr<TRuzBaseMrv> Ruz;
};

// Whether a stored table's name lies in A–P.
inline bool EstTableAP(const std::string& ANom) {
  return !ANom.empty() && ANom[0] >= 'A' && ANom[0] <= 'P';
}

// The demo school of AClasses classes of AEleves pupils, written at
// AVersion, read once as the server reads it (which adds the rows a loaded
// base keeps), then given a row in each stored table still empty. Loading its
// image makes no change: a base read from it writes the same tables back.
// ADerniereLettre narrows the filled tables to those up to that letter.
class TEcoleDemoComplete {
 public:
  TEcoleDemoComplete(const TypeVersion& AVersion, int32_t AClasses, int32_t AEleves,
                     char ADerniereLettre = 'Z') {
    Octets ecole;
    {
      TEcoleDemoEssai demo(AClasses, AEleves);
      TBaseEtImageDemo source(*demo.FBase, AVersion);
      ecole = source.Ecrire();
    }
    FImage = std::make_unique<TBaseEtImageDemo>(*FBase, AVersion);
    FRapportPremiereLecture = FImage->Lire(ecole);
    FTablesVides = RemplirTablesVides(*FImage->Ruz, 'A', ADerniereLettre);
    FOctets = FImage->Ecrire();
  }
  ~TEcoleDemoComplete() { FImage.reset(); }
  TEcoleDemoComplete(const TEcoleDemoComplete&) = delete;
  TEcoleDemoComplete& operator=(const TEcoleDemoComplete&) = delete;

  const Octets& Image() const { return FOctets; }
  TBaseEtImageDemo& Source() { return *FImage; }
  TBaseXiMrv& Base() { return *FBase; }
  const std::string& RapportPremiereLecture() const { return FRapportPremiereLecture; }
  // The tables that no row of the demo could fill, by stored name.
  const std::vector<std::string>& TablesVides() const { return FTablesVides; }

 private:
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  std::unique_ptr<TBaseEtImageDemo> FImage;
  std::string FRapportPremiereLecture;
  std::vector<std::string> FTablesVides;
  Octets FOctets;
};

}  // namespace calvane::essai
