#include "storage/tables/competences/RuzTableMrv_NiveauDAcquisition.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSNiveauDAcqExpert{"RuzTableMrv_NiveauDAcquisition_SExpert", 77520,
                                              "Expert"};
constexpr TChaineRessource kSNiveauDAcqAcquis{"RuzTableMrv_NiveauDAcquisition_SAcquis", 77521,
                                              "Acquis"};
constexpr TChaineRessource kSNiveauDAcqPresque{"RuzTableMrv_NiveauDAcquisition_SPresqueAcquis",
                                               77522, "Presque acquis"};
constexpr TChaineRessource kSNiveauDAcqEnCours{"RuzTableMrv_NiveauDAcquisition_SEnCours", 77523,
                                               "En cours d'acquisition"};
constexpr TChaineRessource kSNiveauDAcqDebut{"RuzTableMrv_NiveauDAcquisition_SDebut", 77524,
                                             "Début d'acquisition"};
constexpr TChaineRessource kSNiveauDAcqNonAcquis{"RuzTableMrv_NiveauDAcquisition_SNonAcquis", 77525,
                                                 "Non acquis"};
constexpr TChaineRessource kSNiveauDAcqAbsent{"RuzTableMrv_NiveauDAcquisition_SAbsent", 77526,
                                              "Absent"};
constexpr TChaineRessource kSNiveauDAcqNonEvalue{"RuzTableMrv_NiveauDAcquisition_SNonEvalue", 77527,
                                                 "Non évalué"};
constexpr TChaineRessource kSNiveauDAcqAbrExpert{"RuzTableMrv_NiveauDAcquisition_SAbrExpert", 77528,
                                                 "A+"};
constexpr TChaineRessource kSNiveauDAcqAbrAcquis{"RuzTableMrv_NiveauDAcquisition_SAbrAcquis", 77529,
                                                 "A"};
constexpr TChaineRessource kSNiveauDAcqAbrPresque{"RuzTableMrv_NiveauDAcquisition_SAbrPresque",
                                                  77530, "B"};
constexpr TChaineRessource kSNiveauDAcqAbrEnCours{"RuzTableMrv_NiveauDAcquisition_SAbrEnCours",
                                                  77531, "C"};
constexpr TChaineRessource kSNiveauDAcqAbrDebut{"RuzTableMrv_NiveauDAcquisition_SAbrDebut", 77532,
                                                "D"};
constexpr TChaineRessource kSNiveauDAcqAbrNonAcquis{"RuzTableMrv_NiveauDAcquisition_SAbrNonAcquis",
                                                    77533, "N"};
constexpr TChaineRessource kSNiveauDAcqAbrAbsent{"RuzTableMrv_NiveauDAcquisition_SAbrAbsent", 77534,
                                                 "Abs"};
constexpr TChaineRessource kSNiveauDAcqAbrNonEvalue{"RuzTableMrv_NiveauDAcquisition_SAbrNonEvalue",
                                                    77535, "Ne"};

constexpr TColor kVertNiveauDAcq = 0x008000;
constexpr TColor kJauneNiveauDAcq = 0x00FFFF;
constexpr TColor kRougeNiveauDAcq = 0x0000FF;
constexpr TColor kBlancNiveauDAcq = 0xFFFFFF;

struct TNiveauDAcquisitionFixe {
  TypeOrigineCreationNiveauDAcquisition Origine;
  const TChaineRessource& Libelle;
  const TChaineRessource& Abreviation;
  TColor Couleur;
  TypeChoixValidationCompetence ActifPour;
  bool Modifiable;
};

const TypeChoixValidationCompetence kToutesValidations{tGVC_Evaluation, tGVC_Item, tGVC_Competence};

const TNiveauDAcquisitionFixe kNiveauxDAcquisitionFixes[] = {
    {OCNDA_Expert,
     kSNiveauDAcqExpert,
     kSNiveauDAcqAbrExpert,
     kVertNiveauDAcq,
     {tGVC_Evaluation},
     true},
    {OCNDA_Acquis, kSNiveauDAcqAcquis, kSNiveauDAcqAbrAcquis, kVertNiveauDAcq, kToutesValidations,
     false},
    {OCNDA_PresqueAcquis,
     kSNiveauDAcqPresque,
     kSNiveauDAcqAbrPresque,
     kVertNiveauDAcq,
     {tGVC_Evaluation},
     true},
    {OCNDA_EnCoursAcquisition,
     kSNiveauDAcqEnCours,
     kSNiveauDAcqAbrEnCours,
     kJauneNiveauDAcq,
     {tGVC_Evaluation},
     true},
    {OCNDA_DebutAcquisition,
     kSNiveauDAcqDebut,
     kSNiveauDAcqAbrDebut,
     kJauneNiveauDAcq,
     {tGVC_Evaluation},
     true},
    {OCNDA_NonAcquis, kSNiveauDAcqNonAcquis, kSNiveauDAcqAbrNonAcquis, kRougeNiveauDAcq,
     kToutesValidations, false},
    {OCNDA_Absent, kSNiveauDAcqAbsent, kSNiveauDAcqAbrAbsent, kBlancNiveauDAcq, kToutesValidations,
     false},
    {OCNDA_NonEvalue,
     kSNiveauDAcqNonEvalue,
     kSNiveauDAcqAbrNonEvalue,
     kBlancNiveauDAcq,
     {tGVC_Competence},
     false},
};

}  // namespace

void TGestionnaireArticlesInitiauxNiveauDAcquisition::CreerArticlesSysteme(
    bool ACreationInterdite) {
  for (const TNiveauDAcquisitionFixe& fixe : kNiveauxDAcquisitionFixes) {
    if (FTable.NiveauDOrigineCreation(fixe.Origine) != 0 || ACreationInterdite) continue;
    TypeNiveauDAcquisition niveau = FTable.NouvelArticle();
    niveau.OrigineCreation = fixe.Origine;
    niveau.Ordre = static_cast<int32_t>(fixe.Origine);
    niveau.Libelle = ChaineRessource(fixe.Libelle);
    niveau.Abreviation = ChaineRessource(fixe.Abreviation);
    niveau.Couleur = fixe.Couleur;
    niveau.ActifPour = fixe.ActifPour;
    niveau.Modifiable = fixe.Modifiable;
    try {
      const uint32_t numero = FTable.Creer(niveau);
      if (numero != 0) FJournal.push_back("CreerSurModele " + std::to_string(numero));
    } catch (const std::exception&) {
      // Ignored: the level stays missing until a later load.
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiNiveauDAcquisition*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiNiveauDAcquisition;
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiNiveauDAcquisition>, X>(APremiereVersion, ANom);
  if (auto* niveaux = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxNiveauDAcquisition>(*niveaux));
  return table;
}

}  // namespace calvane
