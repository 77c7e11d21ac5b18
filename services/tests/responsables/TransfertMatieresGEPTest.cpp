// National subjects moved to another establishment: one the destination accepts only changes
// establishment; one it refuses gives the links its counterpart of the same code lacks, keeps
// the others, and goes; a deletion that reports an error stops the transfer by name.

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TableMrv_RelationMatiereEleveGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "services/relations/ImplServiceMrv_RelationMatiereMEFGEP.h"
#include "services/relations/ImplServiceMrv_ServiceGEP.h"
#include "services/responsables/ImplServiceMrv_RelationMatiereEleveGEP.h"
#include "services/responsables/TransfertMatieresGEP.h"
#include "services/tests/responsables/ResponsablesEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Each test starts with two establishments: FDestination, taken from the base as it is built, and
// FSource, added by the constructor. The tests put subjects and links in the tables, then call
// TransfererMatieresGEPVersEtablissement with two callbacks in place of the real change of
// establishment and the real deletion. That lets a test choose which step refuses and see exactly
// what it was asked to do.
class TransfertMatieresGEP : public ::testing::Test, public essai::TResponsablesEssai {
 protected:
  TransfertMatieresGEP() {
    // This is the one service whose reference is kept, because Lien and the transfer itself both
    // need it.
    FLiens = TServiceInvocable::CreerService<TServiceRelationMatiereEleveGEP>(FListe, *FImage.Ruz,
                                                                              Base());
    TServiceInvocable::CreerService<TServiceRelationMatiereMEFGEP>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceServiceGEP>(FListe, *FImage.Ruz, Base());
    // The base's principal establishment receives; a second one gives.
    for (const uint32_t numero : Table<TXiEtablissementBase>().ListeNumeros())
      if (Table<TXiEtablissementBase>().ArticleExiste(numero)) FDestination = numero;
    // The annexe is created after the loop has run, so it can never be picked as FDestination. Its
    // own record comes first because the base row below stores that record's number.
    auto& fiches = Table<TXiEtablissement>();
    TypeEtablissement fiche = fiches.NouvelArticle();
    fiche.Nom = "Annexe";
    TypeEtablissementBase annexe = Table<TXiEtablissementBase>().NouvelArticle();
    annexe.Rang = Et_Secondaire;
    annexe.NumeroEtablissement = fiches.Creer(fiche);
    FSource = Table<TXiEtablissementBase>().Creer(annexe);
  }
  uint32_t Matiere(const char* ACode, uint32_t AEtablissement) {
    TypeMatiereGEP matiere = Table<TXiMatiereGEP>().NouvelArticle();
    // One text fills all three fields, so calling this with "MATH" for each establishment gives
    // two subjects that are counterparts by code.
    matiere.Code = matiere.Matricule = matiere.Libelle = ACode;
    matiere.NumeroEtablissementBase = AEtablissement;
    return Table<TXiMatiereGEP>().Creer(matiere);
  }
  uint32_t Miroir(const char* ANom) {
    TypeEleveGEP miroir = Table<TXiEleveGEP>().NouvelArticle();
    miroir.Nom = ANom;
    return Table<TXiEleveGEP>().Creer(miroir);
  }
  // The service hands the new number back through its last argument; 0 comes back if it writes
  // none.
  uint32_t Lien(uint32_t AMiroir, uint32_t AMatiere) {
    uint32_t lien = 0;
    FLiens->Creer(1, AMiroir, AMatiere, SansModalite, lien);
    return lien;
  }
  // Reads the row again by its number, so after a transfer it shows the subject the link points to
  // now.
  uint32_t MatiereDuLien(uint32_t ALien) {
    return Table<TXiRelationMatiereEleveGEP>().Donnees(ALien).NumeroMatiereGEP;
  }

  TRef<TServiceRelationMatiereEleveGEP> FLiens;
  uint32_t FDestination = 0;
  uint32_t FSource = 0;
};

TEST_F(TransfertMatieresGEP, ARefusedSubjectGivesItsCounterpartTheLinksItLacksThenGoes) {
  const uint32_t destination = Matiere("MATH", FDestination);
  const uint32_t refusee = Matiere("MATH", FSource);
  const uint32_t acceptee = Matiere("HIST", FSource);
  const uint32_t lea = Miroir("LEA");
  const uint32_t tom = Miroir("TOM");
  // Lea is linked to the refused subject alone, so her link has to move. Tom is linked to both
  // subjects, so moving his would give him the same counterpart twice.
  const uint32_t seulement = Lien(lea, refusee);
  const uint32_t doublon = Lien(tom, refusee);
  Lien(tom, destination);

  std::vector<std::pair<uint32_t, uint32_t>> changements;
  std::vector<uint32_t> supprimees;
  TransfererMatieresGEPVersEtablissement(
      *FLiens, FDestination, {FSource},
      [&](uint32_t AMatiere, uint32_t AEtablissement) {
        // The call is recorded before the throw, so the refused attempt appears in the list beside
        // the accepted one.
        changements.emplace_back(AMatiere, AEtablissement);
        if (AMatiere == refusee) throw std::runtime_error("déjà liée");
      },
      [&](const std::vector<uint32_t>& AMatieres) -> TRef<IResultat> {
        // The callback notes the numbers but deletes nothing, which is why the link left on the
        // refused subject can still be read afterwards. The empty reference it returns is taken as
        // a deletion without error.
        supprimees = AMatieres;
        return {};
      });
  std::vector<uint32_t> essayees;
  for (const auto& [matiere, etablissement] : changements) {
    EXPECT_EQ(etablissement, FDestination);
    essayees.push_back(matiere);
  }
  // The comparison covers order and content: the destination's own MATH must not be tried, and a
  // refusal on the first subject must not keep the second from being tried.
  EXPECT_EQ(essayees, (std::vector<uint32_t>{refusee, acceptee}))
      << "only the source's subjects, in ascending order";
  EXPECT_EQ(MatiereDuLien(seulement), destination) << "the pupil had no link with the counterpart";
  EXPECT_EQ(MatiereDuLien(doublon), refusee) << "the counterpart already had that pupil";
  // HIST was accepted by the change callback, so only the refused MATH may reach the deletion.
  EXPECT_EQ(supprimees, std::vector<uint32_t>{refusee});
}

TEST_F(TransfertMatieresGEP, ADeletionReportingAnErrorStopsTheTransferByName) {
  // The destination has no MATH here, so there is no counterpart to receive links, yet the
  // deletion is still reached.
  Matiere("MATH", FSource);
  // A try block is used instead of EXPECT_THROW because the message matters too. The runtime_error
  // from the change callback must not come out: only EEtapeRefusee is caught, and another
  // exception would fail the test.
  try {
    TransfererMatieresGEPVersEtablissement(
        *FLiens, FDestination, {FSource},
        [](uint32_t, uint32_t) { throw std::runtime_error("refusée"); },
        [](const std::vector<uint32_t>&) -> TRef<IResultat> {
          return TRef<IResultat>(Creer<TResultatBaseModificationImpossible>("TXiMatiereGEP", ""));
        });
    FAIL() << "the error result must stop the transfer";
  } catch (const EEtapeRefusee& e) {
    EXPECT_EQ(std::string(e.what()),
              "Matière GEP non supprimée après echec de transfert vers un autre établissement");
  }
}

}  // namespace
}  // namespace calvane
