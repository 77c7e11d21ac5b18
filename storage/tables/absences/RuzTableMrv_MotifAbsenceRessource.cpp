#include "storage/tables/absences/RuzTableMrv_MotifAbsenceRessource.h"

#include <array>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

constexpr std::array<TChaineRessource, 15> kLibellesMotifsAbsenceRessource = {{
    {"RuzTableMrv_MotifAbsenceRessource_SMaladie", 78060, "Maladie"},
    {"RuzTableMrv_MotifAbsenceRessource_SGardeEnfant", 78061, "Garde d'enfant"},
    {"RuzTableMrv_MotifAbsenceRessource_SEvenementFamilial", 78062, "Evènement familial"},
    {"RuzTableMrv_MotifAbsenceRessource_SConvenancePersonnelle", 78063, "Convenance personnelle"},
    {"RuzTableMrv_MotifAbsenceRessource_SExamens", 78064, "Examens"},
    {"RuzTableMrv_MotifAbsenceRessource_SAutres", 78065, "Autres"},
    {"RuzTableMrv_MotifAbsenceRessource_SFormationsEtConcours", 78066, "Formations et concours"},
    {"RuzTableMrv_MotifAbsenceRessource_SSyndicat", 78067, "Syndicat"},
    {"RuzTableMrv_MotifAbsenceRessource_SFonctionsElectives", 78068, "Fonctions électives"},
    {"RuzTableMrv_MotifAbsenceRessource_SReunionsInternes", 78069, "Réunions internes"},
    {"RuzTableMrv_MotifAbsenceRessource_SSortiePedagogique", 78070, "Sortie pédagogique"},
    {"RuzTableMrv_MotifAbsenceRessource_SActiviteSportive", 78071, "Activité sportive"},
    {"RuzTableMrv_MotifAbsenceRessource_SActiviteCulturelle", 78072, "Activité culturelle"},
    {"RuzTableMrv_MotifAbsenceRessource_SMetierama", 78073, "Métiérama"},
    {"RuzTableMrv_MotifAbsenceRessource_SStage", 78074, "Stage"},
}};

struct TMotifAbsenceRessourceParDefaut {
  TColor Couleur;
  TypeTableauStatutsMotifs Statuts;
};

constexpr TypeTableauStatutsMotifs kStatutsPersonnel{Personnel, SMAucun, SMAucun, SMAucun, SMAucun};
constexpr TypeTableauStatutsMotifs kStatutsAdministratif{Administratif, SMAucun, SMAucun, SMAucun,
                                                         SMAucun};
constexpr TypeTableauStatutsMotifs kStatutsSortie{Accompagnateur, AbsEleve, AbsEleve, AbsEleve,
                                                  SMAucun};
constexpr TypeTableauStatutsMotifs kStatutsStage{SMAucun, AbsEleve, AbsEleve, AbsEleve, SMAucun};

constexpr std::array<TMotifAbsenceRessourceParDefaut, 15> kMotifsAbsenceRessourceParDefaut = {{
    {0x00FFFF, kStatutsPersonnel},
    {0x0000FF, kStatutsPersonnel},
    {0xFF8080, kStatutsPersonnel},
    {0xFF0000, kStatutsPersonnel},
    {0x40FF00, kStatutsPersonnel},
    {0xFF80FF, kStatutsPersonnel},
    {0xFFFF00, kStatutsAdministratif},
    {0x808040, kStatutsAdministratif},
    {0x0080FF, kStatutsAdministratif},
    {0x008080, kStatutsAdministratif},
    {0x800080, kStatutsSortie},
    {0x808000, kStatutsSortie},
    {0xF0CAA6, kStatutsSortie},
    {0x000080, kStatutsSortie},
    {0xFF00FF, kStatutsStage},
}};

}  // namespace

std::string TMotifsAbsenceParDefaut::GetLibelle(uint8_t AOrigine) {
  if (AOrigine == OCMAR_Utilisateur || AOrigine > OCMAR_Pre_Stage) return {};
  return ChaineRessource(kLibellesMotifsAbsenceRessource[AOrigine - 1u]);
}

void TMotifsAbsenceParDefaut::GetArticlePreExistant(const TXiMotifAbsenceRessource& ATable,
                                                    uint8_t AOrigine,
                                                    TypeMotifAbsenceRessource& AArticle) {
  ATable.InitialiserNouvelArticle(AArticle);
  if (AOrigine == OCMAR_Utilisateur || AOrigine > OCMAR_Pre_Stage) return;
  const TMotifAbsenceRessourceParDefaut& defaut = kMotifsAbsenceRessourceParDefaut[AOrigine - 1u];
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationMotifAbsenceRessource>(AOrigine);
  AArticle.CouleurMotif = defaut.Couleur;
  AArticle.StatutMotif = defaut.Statuts;
  AArticle.Libelle = GetLibelle(AOrigine);
}

void TGestionnaireArticlesInitiauxMotifAbsenceRessource::CreerArticlesSysteme(
    bool ACreationInterdite) {
  for (uint8_t origine = OCMAR_Pre_Maladie; origine <= OCMAR_Pre_Stage; ++origine) {
    const auto genre = static_cast<TypeOrigineCreationMotifAbsenceRessource>(origine);
    TypeMotifAbsenceRessource motif;
    TMotifsAbsenceParDefaut::GetArticlePreExistant(FTable, origine, motif);
    uint32_t numero = FTable.MotifDOrigine(genre);
    // A motive found by its label keeps its own origin.
    if (numero == 0) numero = FTable.MotifDeLibelle(motif.Libelle);
    if (numero == 0 && !ACreationInterdite) {
      try {
        numero = FTable.Creer(motif);
        FJournal.push_back("CreerSurModele " + std::to_string(numero));
      } catch (const std::exception&) {
        numero = 0;
      }
    }
    FTable.DefinirMotifPredefini(genre, numero);
  }
}

TRuzXi* InstancierTableStockee(const TXiMotifAbsenceRessource*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiMotifAbsenceRessource;
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiMotifAbsenceRessource>, X>(APremiereVersion, ANom);
  if (auto* motifs = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(), Creer<TGestionnaireArticlesInitiauxMotifAbsenceRessource>(*motifs));
  return table;
}

void EnregistrerRuzTableMrv_MotifAbsenceRessource() {
  DeclarerChainesRessources(kLibellesMotifsAbsenceRessource);
}

}  // namespace calvane
