/*
 * Recognises a parameter record by the name stored at its head, even when the base was written
 * under an older name. LireEntete reads the string and hands it to VerifierNom with the product
 * and version of the base; VerifierNom passes it through NomActuel before comparing it with the
 * record's own name. The constructor also ties the record to the in-memory school base, held by
 * reference, so that base must outlive the record.
 */
#include "schooldata/parametresbase/RuzParametresBaseMrv.h"

#include <array>
#include <string_view>

#include "foundation/erreurs/ExceptionLectureFichier.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/ChaineRessource.h"
#include "platform/texte/Casse.h"
#include "schooldata/base/BaseXiMrv.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSNomParametresBaseMrvIncorrect{
    "RuzParametresBaseMrv_SNomIncorrect", 75000,
    "Nom de paramètres de base incorrect (décalage ?)"};

struct TRenommageParametresBaseMrv {
  std::string_view Stocke;
  std::string_view Actuel;
  uint8_t Version;  // first number of the version from which the name is current
};

constexpr std::array<TRenommageParametresBaseMrv, 4> kRenommagesParametresBaseMrv = {{
    {"TPS", "ANNEE", 12},
    {"LIBH", "LIBL", 20},
    {"CFG", "PCF", 20},
    {"IDN", "PID", 20},
}};

// A null in-memory base fails the cast just as one of another class does. The exception leaves the
// record's constructor, so no record exists without its TBaseXiMrv.
TBaseXiMrv& BaseXiMrvDeRuzBase(TRuzBaseTrans& ARuzBase) {
  auto* base = dynamic_cast<TBaseXiMrv*>(ARuzBase.GetBaseXi());
  if (!base) throw EInvalidCast("Transtypage de classe incorrect");
  return *base;
}

}  // namespace

void EnregistrerRuzParametresBaseMrv() {
  static constexpr TChaineRessource chaines[] = {kSNomParametresBaseMrvIncorrect};
  DeclarerChainesRessources(chaines);
}

TRuzParametresBaseMorvex::TRuzParametresBaseMorvex(TRuzBaseTrans& ARuzBase,
                                                   TParametresBase* AParametres, std::string ANom)
    : TRuzParametresBase(ARuzBase, AParametres, std::move(ANom)),
      FBaseXiMrv(BaseXiMrvDeRuzBase(ARuzBase)) {}

std::string TRuzParametresBaseMorvex::NomActuel(std::string ANomLu, uint8_t AProduit,
                                                const TypeVersion& AVersionBase) {
  if (AProduit != PQS_CALVANE) return ANomLu;
  // Each rename sees the result of the ones before it.
  for (const auto& renommage : kRenommagesParametresBaseMrv)
    if (ANomLu == renommage.Stocke &&
        TypeVersion::Comparer(AVersionBase, TypeVersion{renommage.Version, 0, 0, 0}) < 0)
      ANomLu = renommage.Actuel;
  return ANomLu;
}

void TRuzParametresBaseMorvex::VerifierNom(const std::string& ANomLu, uint8_t AProduit,
                                           const TypeVersion& AVersionBase,
                                           const std::string& ANom) {
  if (EnMinuscules(NomActuel(ANomLu, AProduit, AVersionBase)) != EnMinuscules(ANom))
    throw EExceptionLectureFichier(
        Creer<TErreur>(ChaineRessource(kSNomParametresBaseMrvIncorrect)));
}

void TRuzParametresBaseMorvex::LireEntete(IFormatter& AFormateur) {
  std::string nom;
  AFormateur.LireString(nom);
  VerifierNom(nom, ProduitBase(), VersionBase(), GetNom());
}

}  // namespace calvane
