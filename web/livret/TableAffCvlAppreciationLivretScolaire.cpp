/*
 * Lays out one grading service as a flat run of lines, a block per pupil, each block holding the
 * pupil's periods and then his year. The constructor settles which service and group the averages
 * are computed on; Remplir picks the pupils and hands them to Construire, which appends to FLignes
 * and fills in averages and appraisals, the averages through CalculerInfosPeriodeService. Lines
 * are not stored one by one: a block keeps its cumulative last line, and NombreDeLignes and
 * LigneDEleve work from that.
 */
#include "web/livret/TableAffCvlAppreciationLivretScolaire.h"

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "web/livret/TableAffCvlLivretFiliere.h"
#include "web/livret/TableAffCvlLivretSansFiliere.h"

namespace calvane {

TXiAffichageAppreciationLivret::TXiAffichageAppreciationLivret(TBaseXiMrv& ABase, bool AModeClasse,
                                                               uint32_t AClasseOuGroupe,
                                                               uint32_t AService)
    : FBase(ABase), FModeClasse(AModeClasse), FClasseOuGroupe(AClasseOuGroupe) {
  auto& services = TableDeBase<TXiService>(ABase);
  FRythme = FModeClasse ? TableDeBase<TXiClasse>(ABase).GenreNotation(AClasseOuGroupe)
                        : TableDeBase<TXiGroupe>(ABase).GenreNotation(AClasseOuGroupe);
  FService = AService;
  // In class mode a group's service is swapped for the class's own share when there is one; when
  // the search gives 0, the service asked for is kept.
  if (FModeClasse && services.EstUnServiceDeGroupe(FService))
    if (const uint32_t deClasse = services.ServiceDeMatiereDansClasse(FService, AClasseOuGroupe))
      FService = deClasse;
  FClasseEtGroupe =
      services.ArticleExiste(FService) && TXiService::AClasseEtGroupe(services.Donnees(FService));
  // FServiceCalcul and FGroupeCalcul go together into CalculerInfosPeriodeService, where a
  // non-zero group selects the group averages. A plain class service therefore has to leave the
  // group at 0.
  FServiceCalcul = FClasseEtGroupe ? services.GetServicePere(FService) : FService;
  FGroupeCalcul = !FModeClasse      ? AClasseOuGroupe
                  : FClasseEtGroupe ? services.GetGroupe(FService)
                                    : 0;
}

std::vector<uint32_t> TXiAffichageAppreciationLivret::Remplir(bool AAvecDonneesClasse) {
  const auto& parametresAnnee = ParametresDeBase<TParametresAnnee>(FBase);
  std::vector<uint32_t> eleves;
  // Without the service queries, or with service 0, the list stays empty and nothing is appended.
  if (auto* requetes = FBase.Requetes<TRequetesServiceNotation>(); requetes && FService != 0)
    eleves = requetes
                 ->ListerElevesDuService(FService, parametresAnnee.GetPremiereDate(),
                                         parametresAnnee.GetDerniereDate())
                 .Items();
  // Listed by name, as the pupils table sorts them, not in the order they were entered.
  eleves = TableDeBase<TXiEleve>(FBase).DansLOrdreDuTri(std::move(eleves));
  Construire(eleves, AAvecDonneesClasse);
  return eleves;
}

// Gives 0 when the class found is not in the table.
uint32_t TXiAffichageAppreciationLivret::GetNumeroNiveau(uint32_t AEleve) const {
  uint32_t classe = FClasseOuGroupe;
  if (!FModeClasse) {
    TRequetesEleve* requetes = FBase.RequetesEleve();
    classe = requetes ? requetes->ClasseDEleveSurAnnee(AEleve) : 0;
  }
  auto& classes = TableDeBase<TXiClasse>(FBase);
  return classes.ArticleExiste(classe) ? classes.Donnees(classe).NumeroNiveau : 0;
}

// Calls add up: FLignes is not cleared, so the line count resumes from the last block and a pupil
// passed twice gets two blocks.
void TXiAffichageAppreciationLivret::Construire(const std::vector<uint32_t>& AEleves,
                                                bool AAvecDonneesClasse) {
  auto& services = TableDeBase<TXiService>(FBase);
  auto& classes = TableDeBase<TXiClasse>(FBase);
  TRequetesEleve* requetesEleve = FBase.RequetesEleve();
  auto& annuelles = TableDeBase<TXiAppreciationAnnuelle>(FBase);
  auto& periodes = TableDeBase<TXiPeriodeNotation>(FBase);
  const auto* visuEleves = FBase.Requetes<TRequetesVisuEleve>();
  const bool rythmeDeTable =
      FRythme == Trimestrielle || FRythme == Semestrielle || FRythme == Annuelle;
  int32_t nombreLignes = NombreDeLignes();
  for (uint32_t eleve : AEleves) {
    TypeAffichageAppreciationLivret ligne;
    ligne.Eleve = eleve;
    ligne.Nom = visuEleves != nullptr ? visuEleves->Nom(eleve, MNP_Nom_Prenom) : std::string();
    ligne.ClasseEleve = FModeClasse
                            ? FClasseOuGroupe
                            : (requetesEleve ? requetesEleve->ClasseDEleveSurAnnee(eleve) : 0);
    // A group's pupils each follow their own class's rhythm.
    const TypeGenreNotation genre =
        FModeClasse && rythmeDeTable ? FRythme : classes.GenreNotation(ligne.ClasseEleve);
    ligne.Indices = IndicesPeriodesDuGenre(genre, false);
    // Read before this pupil is pushed, and from FLignes rather than the loop, so a later call of
    // Construire leaves the class figures as they are.
    const bool premier = FLignes.empty();
    for (const int32_t indice : ligne.Indices) {
      TypeInfosRessource ressource;
      CalculerInfosPeriodeService(FBase, eleve, ligne.ClasseEleve, FGroupeCalcul, FServiceCalcul,
                                  indice, AAvecDonneesClasse && premier, true, ressource,
                                  ligne.Infos[indice]);
      // The class's figures are computed once, with the first pupil.
      if (AAvecDonneesClasse && premier) FInfosClasse[indice] = ressource;
      TypeInfosEleveLivret& figures = ligne.Infos[indice];
      if (indice == kIndiceAnneeLivret) {
        const uint32_t niveau = classes.ArticleExiste(ligne.ClasseEleve)
                                    ? classes.Donnees(ligne.ClasseEleve).NumeroNiveau
                                    : 0;
        // The yearly appraisal is looked up under the service of the pupil's own class when one is
        // found, else under FService, whereas the averages above use FServiceCalcul.
        const uint32_t serviceClasse =
            services.ServiceDeMatiereDansClasse(FService, ligne.ClasseEleve);
        const uint32_t deClasse = serviceClasse != 0 ? serviceClasse : FService;
        figures.FNoAppreciation = annuelles.ChercherAppreciationAnnuelle(
            eleve, niveau, services.GetMetaMatiere(deClasse), deClasse);
        figures.FAppreciation = annuelles.GetLibelle(figures.FNoAppreciation);
      } else {
        const uint32_t periode =
            periodes.GetPeriodePredefinie(static_cast<TypePeriodeNotationOfficielle>(indice));
        figures.FAppreciation = AppreciationsDePeriodeLivret(
            FBase, eleve, ligne.ClasseEleve, FService, periode, figures.FNoAppreciation);
      }
    }
    nombreLignes += static_cast<int32_t>(ligne.Indices.size());
    // Cumulative: two pupils with three terms and the year get 4 and 8.
    ligne.DerniereLigne = nombreLignes;
    FLignes.push_back(std::move(ligne));
  }
}

int32_t TXiAffichageAppreciationLivret::NombreDeLignes() const {
  return FLignes.empty() ? 0 : FLignes.back().DerniereLigne;
}

const TypeAffichageAppreciationLivret* TXiAffichageAppreciationLivret::LigneDEleve(
    int32_t ALigne, int32_t& APlace, int32_t& AIndice) const {
  APlace = 0;
  AIndice = 0;
  for (const TypeAffichageAppreciationLivret& ligne : FLignes) {
    if (ALigne > ligne.DerniereLigne) continue;
    const auto compte = static_cast<int32_t>(ligne.Indices.size());
    APlace = compte - (ligne.DerniereLigne - ALigne);
    if (APlace < 1) return nullptr;
    AIndice = ligne.Indices[static_cast<size_t>(APlace - 1)];
    return &ligne;
  }
  return nullptr;
}

}  // namespace calvane
