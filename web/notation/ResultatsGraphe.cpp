/*
 * Collects the averages shown on the meta-subject graphs, for a class, a pupil or a teacher. Each
 * AjouterService takes one display line, finds or creates the row of the service's meta-subject,
 * and files the service's averages under it; the listing methods then return the rows sorted for
 * display. The averages depend on the shared TContexteNotation, so its period must be set before a
 * service is added. The three result objects and the level setting are state of this file:
 * TGardeResultatsGraphe creates the results, and on leaving releases them and puts the setting
 * back.
 */
#include "web/notation/ResultatsGraphe.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>
#include <tuple>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/GardeLignesCourantes.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/PeriodeNotation.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "web/impression/TableAffCvl_AffichageService.h"

namespace calvane {

namespace {

// From 0xFFF3 up, grades are codes: no usable average.
constexpr TypeNote KDerniereNoteNumerique = 0xFFF2;
// One result of each kind exists at a time. Each is null until its creation function runs and null
// again after its release, and the pointers handed out by the accessors below live no longer than
// these owners.
std::unique_ptr<TXiResultatImpressionClasse> ResultatsClasse;
std::unique_ptr<TXiResultatImpressionEleve> ResultatsEleve;
std::unique_ptr<TXiResultatImpressionProfesseur> ResultatsProfesseur;
// Read by InfosNiveauDuService when a class row is created, so a change does not touch the rows
// that already exist.
bool MoyenneNiveauGraphe = false;
// A group's resource is drawn light grey.
constexpr TColor KCouleurRessourceGroupe = 15395562;

// The codes sit at the top of the range, so one comparison separates them from real grades: 0xFFF2
// passes, 0xFFF3 does not.
bool EstMoyenneNumerique(TypeNote ANote) {
  return ANote <= KDerniereNoteNumerique;
}

// The level used to look up a row's selection and rank. With no selected classes it is the level
// of the service's class. Otherwise it is the level the classes share, or 0 when they differ:
// levels 3, 3 give 3, levels 3, 4 give 0. A class absent from the table counts as level 0.
uint32_t NiveauDeLaLigne(TBaseXiMrv& ABase, uint32_t AService,
                         const std::vector<uint32_t>& ASelectionClasses) {
  auto& classes = TableDeBase<TXiClasse>(ABase);
  const auto niveau = [&classes](uint32_t AClasse) {
    return classes.ArticleExiste(AClasse) ? classes.Donnees(AClasse).NumeroNiveau : 0u;
  };
  if (ASelectionClasses.empty()) return niveau(TableDeBase<TXiService>(ABase).GetClasse(AService));
  const uint32_t premier = niveau(ASelectionClasses.front());
  for (const uint32_t classe : ASelectionClasses)
    if (niveau(classe) != premier) return 0;
  return premier;
}

// The pupil's average in the service under the current context, an optional service's average
// of half the scale or less becoming a code of its own.
TypeNote MoyenneEleveDuService(TBaseXiMrv& ABase, uint32_t AEleve, uint32_t AService,
                               uint32_t AClasse, bool AFacultatif, TDateTime ALimite) {
  const TContexteNotation& contexte = TContexteNotation::Instance();
  TypeNote hyper = KNoteSansValeur, moyenne = KNoteSansValeur, brute = KNoteSansValeur;
  // The context chooses the calculation. ALimite is passed on only for a single period; the year
  // calculation takes no date.
  if (contexte.ChoixNotationCourant == AnneeComplete)
    CalculerMoyennesEleveServiceAnnee(ABase, AEleve, AService, 0, hyper, moyenne, brute, nullptr,
                                      AClasse);
  else
    CalculerMoyennesEleveServiceDePeriode(ABase, AEleve, AService, 0, AClasse, ALimite, hyper,
                                          moyenne, brute, ParPeriode,
                                          contexte.NumeroPeriodeNotationCourante);
  // The comparison includes the half itself: with a half scale of 10, a pupil's 10 becomes the
  // code and 10.5 stays. The numeric test comes first so that a code is never compared as if it
  // were a grade.
  auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
  if (AFacultatif && calcul != nullptr && EstMoyenneNumerique(moyenne) &&
      moyenne <= calcul->DemiBareme())
    return KMoyenneFacultativeInsuffisante;
  return moyenne;
}

// The whole part of a TDateTime is the day, so floor drops the time: 45000.75 gives 45000. Without
// the option the result is 0, the value also passed where no limit is wanted.
TDateTime Limite(const TypeOptionsCalculMoyenneGraphique& AOptions, TDateTime AAujourdhui) {
  return AOptions.contains(ocmg_AvecDatePublicationDevoir) ? std::floor(AAujourdhui) : 0;
}

// An entry is empty when its service average is a code, or when it lists pupils and none of them
// has a numeric average. An entry without pupils is judged on the service average alone.
bool EntreeVide(const TypeInfosServiceClasse& AEntree) {
  if (!EstMoyenneNumerique(AEntree.InfosMoyenne.MoyenneService)) return true;
  return !AEntree.InfosEleves.empty() &&
         std::none_of(
             AEntree.InfosEleves.begin(), AEntree.InfosEleves.end(),
             [](const TypeInfosEleve& AEleve) { return EstMoyenneNumerique(AEleve.MoyenneEleve); });
}

// The scale in whole points, any fraction dropped: 20.5 gives 20. InfosMoyenneDeTable uses it as
// the highest index of its tally.
int32_t BaremeEntier(TBaseXiMrv& ABase) {
  return static_cast<int32_t>(std::floor(NoteEnReel(static_cast<TypeNote>(
      ParametresDeBase<TParametresNotation>(ABase).GetBaremeServiceNotation()))));
}

// The averages of the service's class, or of its group for a group service, under the current
// context and without a publication limit.
TypeInfosMoyenne MoyennesDuService(TBaseXiMrv& ABase, uint32_t AService, TDateTime ALimite) {
  auto& services = TableDeBase<TXiService>(ABase);
  const uint32_t classe = services.GetClasse(AService);
  const uint32_t groupe = services.GetGroupe(AService);
  const TContexteNotation& contexte = TContexteNotation::Instance();
  // Group services take the group calculations only when they have no class; a service with both
  // is computed for its class.
  const bool annee = contexte.ChoixNotationCourant == AnneeComplete;
  TypeNote hyper = KNoteSansValeur, nette = KNoteSansValeur, brute = KNoteSansValeur;
  TypeTableauDeNotes table;
  int32_t rang = 0;
  if (classe == 0 && groupe != 0) {
    if (annee)
      CalculerMoyennesGroupeServiceAnnee(ABase, groupe, AService, 0, &table, rang, hyper, nette,
                                         brute, false, true, true);
    else
      CalculerMoyennesGroupeServicePeriode(ABase, groupe, AService,
                                           contexte.NumeroPeriodeNotationCourante, &table, rang,
                                           hyper, nette, brute, false, true, true, 0);
  } else if (annee) {
    CalculerMoyennesClasseServiceAnnee(ABase, classe, AService, 0, &table, rang, hyper, nette,
                                       brute, true, true);
  } else {
    // The only branch in which ALimite is used.
    CalculerMoyennesClasseServicePourClasse(ABase, classe, AService,
                                            contexte.NumeroPeriodeNotationCourante, ALimite, &table,
                                            rang, 0, hyper, nette, brute, ParPeriode);
  }
  // Of the three averages computed, only the net one is kept. The table filled by the calculation
  // supplies the distribution.
  return InfosMoyenneDeTable(table, nette, BaremeEntier(ABase));
}

// The level of the service, with its average in the meta-subject, while the graph setting asks
// for it.
TypeInfosNiveau InfosNiveauDuService(TBaseXiMrv& ABase, uint32_t AService, uint32_t AMetaMatiere) {
  TypeInfosNiveau infos;
  // With the setting off, the default infos are returned and nothing is computed.
  if (!MoyenneNiveauGraphe) return infos;
  auto& metas = TableDeBase<TXiMetaMatiere>(ABase);
  const TGardeLignesCourantes garde(metas);
  // InitInfosNiveau is not given the meta-subject, so the table's current row is moved to it
  // before the call. The guard is declared ahead of the move so that it covers both steps.
  metas.Courant().Acceder(AMetaMatiere);
  InitInfosNiveau(ABase, AService, true, infos);
  return infos;
}

}  // namespace

bool AvecMoyenneNiveauGraphe() {
  return MoyenneNiveauGraphe;
}

// The value lasts until the next call, or until a TGardeResultatsGraphe created earlier is
// destroyed and puts its saved value back.
void SetAvecMoyenneNiveauGraphe(bool AValeur) {
  MoyenneNiveauGraphe = AValeur;
}

// The colour follows the position in the selection and wraps around: with a palette of 8, position
// 9 takes colour 1. A number outside the selection takes colour 0, the same as the first one
// selected.
TColor CouleurResultat(const std::vector<uint32_t>& ASelection, uint32_t ANumero) {
  const auto position = std::find(ASelection.begin(), ASelection.end(), ANumero);
  if (position == ASelection.end()) return PaletteResultats[0];
  return PaletteResultats[static_cast<size_t>(position - ASelection.begin()) %
                          PaletteResultats.size()];
}

// Turns a table of grades into a tally per whole point, with its lowest, highest and most frequent
// values. Grades 12, 12, 15 and a code on a scale of 20 give a count of 2 at index 12 and 1 at
// index 15, a low of 12, a high of 15 and a MaxMoyenneIdentique of 2.
TypeInfosMoyenne InfosMoyenneDeTable(const TypeTableauDeNotes& ATable, TypeNote AMoyenne,
                                     int32_t ABareme) {
  TypeInfosMoyenne infos;
  infos.MoyenneService = AMoyenne;
  // One counter per whole point, 0 and the scale included: a scale of 20 needs 21. A negative
  // scale still leaves one counter, so the index computed below always has a place to land.
  infos.MoyennesClassees.assign(static_cast<size_t>(std::max(ABareme, 0)) + 1, 0);
  bool premiere = true;
  // The announced count is capped by the real size of the array, so the loop cannot read past its
  // end.
  const size_t nombre = std::min<size_t>(ATable.NombreNotes, ATable.FTableNotes.size());
  for (size_t indice = 0; indice < nombre; ++indice) {
    const TypeNote note = ATable.FTableNotes[indice];
    if (!EstMoyenneNumerique(note)) continue;
    // A grade above the scale is counted in the last slot instead of indexing beyond the vector.
    const auto entiere = static_cast<uint16_t>(std::min<int32_t>(
        UnitesNote(note), static_cast<int32_t>(infos.MoyennesClassees.size()) - 1));
    uint16_t& compte = infos.MoyennesClassees[entiere];
    ++compte;
    infos.MaxMoyenneIdentique = std::max<int32_t>(infos.MaxMoyenneIdentique, compte);
    // The first numeric grade sets both ends; without this the low would be compared with its
    // initial value. When there is no numeric grade, low and high keep their defaults.
    infos.MoyenneBasse = premiere ? entiere : std::min(infos.MoyenneBasse, entiere);
    infos.MoyenneHaute = premiere ? entiere : std::max(infos.MoyenneHaute, entiere);
    premiere = false;
  }
  return infos;
}

// Files a service under its meta-subject, then its level, then its teacher. Lines that are not
// EstInfo, unknown services and services without a known meta-subject are ignored. The
// meta-subject's row is created even when the service turns out to have no average.
void TXiResultatImpressionProfesseur::AjouterService(TBaseXiMrv& ABase,
                                                     const TypeAffichageService& ALigne) {
  auto& services = TableDeBase<TXiService>(ABase);
  if (!ALigne.EstInfo || !services.ArticleExiste(ALigne.NumeroService)) return;
  const uint32_t meta = services.GetMetaMatiere(ALigne.NumeroService);
  auto& metas = TableDeBase<TXiMetaMatiere>(ABase);
  if (meta == 0 || !metas.ArticleExiste(meta)) return;
  TypeResultatProfesseur* ligne = Chercher(meta);
  if (ligne == nullptr) {
    TypeResultatProfesseur nouvelle;
    const TypeMetaMatiere& article = metas.Donnees(meta);
    nouvelle.InfosMetaMatiere = {static_cast<int32_t>(meta), article.CouleurMeta, article.Libelle};
    FLignes.push_back(std::move(nouvelle));
    // Read back from the container because the local row has been moved from.
    ligne = &FLignes.back();
  }
  auto* notation = RequetesDeBaseMrv<TRequetesServiceNotation>(ABase);
  // Without the request object the service is filed under level 0, whose label stays empty unless
  // the table has such a level.
  const uint32_t niveau =
      notation != nullptr ? notation->GetNiveauDuService(ALigne.NumeroService) : 0;
  const uint32_t professeur = services.Donnees(ALigne.NumeroService).NumeroProfesseur;
  TypeInfosService service;
  service.NumeroDuService = ALigne.NumeroService;
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  const uint32_t matiere = services.GetNumeroMatiere(ALigne.NumeroService);
  if (matieres.ArticleExiste(matiere)) service.NomMatiere = matieres.Donnees(matiere).Libelle;
  // The limit passed is 0: the teacher's graph takes no account of publication dates.
  service.InfosMoyenne = MoyennesDuService(ABase, ALigne.NumeroService, 0);
  // Levels, teachers and services appear only with a service that has an average.
  if (EstMoyenneNumerique(service.InfosMoyenne.MoyenneService)) {
    auto parNiveau = std::find_if(ligne->InfosNiveauxProfs.begin(), ligne->InfosNiveauxProfs.end(),
                                  [niveau](const TypeInfosNiveauProf& AInfos) {
                                    return AInfos.InfosNiveau.NumeroNiveau == niveau;
                                  });
    if (parNiveau == ligne->InfosNiveauxProfs.end()) {
      TypeInfosNiveauProf infos;
      infos.InfosNiveau.NumeroNiveau = niveau;
      auto& niveaux = TableDeBase<TXiNiveau>(ABase);
      if (niveaux.ArticleExiste(niveau))
        infos.InfosNiveau.LibelleNiveau = niveaux.Donnees(niveau).Libelle;
      ligne->InfosNiveauxProfs.push_back(std::move(infos));
      // push_back may invalidate iterators, so the position is taken again from the end, where the
      // new level now is. The same is done for the teacher below.
      parNiveau = std::prev(ligne->InfosNiveauxProfs.end());
    }
    // The search stays within the level, so a teacher with services at two levels appears once
    // under each.
    auto parProfesseur =
        std::find_if(parNiveau->InfosProfesseurs.begin(), parNiveau->InfosProfesseurs.end(),
                     [professeur](const TypeInfosProfesseur& AInfos) {
                       return AInfos.NumeroProfesseur == professeur;
                     });
    if (parProfesseur == parNiveau->InfosProfesseurs.end()) {
      // Nothing fills the selection lists: every teacher takes the first colour.
      parNiveau->InfosProfesseurs.push_back({professeur, CouleurResultat({}, professeur), {}});
      parProfesseur = std::prev(parNiveau->InfosProfesseurs.end());
    }
    parProfesseur->InfosServices.push_back(std::move(service));
  }
  // Recomputed over the whole row at each call. Since only services with a numeric average are
  // filed, the row is marked null exactly as long as it has no level.
  ligne->MoyenneNulle = std::none_of(
      ligne->InfosNiveauxProfs.begin(), ligne->InfosNiveauxProfs.end(),
      [](const TypeInfosNiveauProf& ANiveau) {
        return std::any_of(ANiveau.InfosProfesseurs.begin(), ANiveau.InfosProfesseurs.end(),
                           [](const TypeInfosProfesseur& AProfesseur) {
                             return std::any_of(
                                 AProfesseur.InfosServices.begin(), AProfesseur.InfosServices.end(),
                                 [](const TypeInfosService& AService) {
                                   return EstMoyenneNumerique(AService.InfosMoyenne.MoyenneService);
                                 });
                           });
      });
}

// Returns the stored row itself, so changes made through the pointer stay, or null when the
// meta-subject has no row yet.
TypeResultatProfesseur* TXiResultatImpressionProfesseur::Chercher(uint32_t AMetaMatiere) {
  for (TypeResultatProfesseur& ligne : FLignes)
    if (static_cast<uint32_t>(ligne.InfosMetaMatiere.NumeroMMatiere) == AMetaMatiere) return &ligne;
  return nullptr;
}

// Rows with an average come first; within each half the stable sort keeps the order in which the
// rows were added. The pointers refer to the stored rows and must not outlive them.
std::vector<const TypeResultatProfesseur*> TXiResultatImpressionProfesseur::ListerParAffichage()
    const {
  std::vector<const TypeResultatProfesseur*> lignes;
  for (const TypeResultatProfesseur& ligne : FLignes) lignes.push_back(&ligne);
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const TypeResultatProfesseur* AUn, const TypeResultatProfesseur* AAutre) {
                     return !AUn->MoyenneNulle && AAutre->MoyenneNulle;
                   });
  return lignes;
}

// The stored number is signed, hence the cast before comparing. Null tells LigneDeMetaMatiere and
// the class result that the row is still to be created.
template <class TRow>
TRow* TResultatsParMetaMatiere<TRow>::Chercher(uint32_t AMetaMatiere) {
  for (TRow& ligne : FLignes)
    if (static_cast<uint32_t>(ligne.InfosMetaMatiere.NumeroMMatiere) == AMetaMatiere) return &ligne;
  return nullptr;
}

// false sorts before true, so selected rows come first, then rows with an average, then the lower
// rank. A selected row of rank 5 with an average precedes a selected row of rank 1 without one,
// and both precede any unselected row.
template <class TRow>
std::vector<const TRow*> TResultatsParMetaMatiere<TRow>::ListerParAffichage() const {
  std::vector<const TRow*> lignes;
  for (const TRow& ligne : FLignes) lignes.push_back(&ligne);
  std::stable_sort(lignes.begin(), lignes.end(), [](const TRow* AUn, const TRow* AAutre) {
    const TypeInfosPointeur& un = AUn->InfosPointeur;
    const TypeInfosPointeur& autre = AAutre->InfosPointeur;
    // Rows of equal keys keep the meta-subjects' order.
    return std::make_tuple(!un.EstSelectionne, un.MoyenneNulle, un.RangAffichage,
                           AUn->InfosMetaMatiere.NumeroMMatiere) <
           std::make_tuple(!autre.EstSelectionne, autre.MoyenneNulle, autre.RangAffichage,
                           AAutre->InfosMetaMatiere.NumeroMMatiere);
  });
  return lignes;
}

// Finds the meta-subject's row or creates it. Selection and rank are read only at creation, so the
// level of the first service added decides them and later calls leave them alone. The meta-subject
// must exist in its table, which both AjouterService callers check beforehand.
template <class TRow>
TRow& TResultatsParMetaMatiere<TRow>::LigneDeMetaMatiere(TBaseXiMrv& ABase, uint32_t AMetaMatiere,
                                                         uint32_t ANiveau) {
  if (TRow* ligne = Chercher(AMetaMatiere)) return *ligne;
  TRow ligne;
  const TypeMetaMatiere& meta = TableDeBase<TXiMetaMatiere>(ABase).Donnees(AMetaMatiere);
  ligne.InfosMetaMatiere = {static_cast<int32_t>(AMetaMatiere), meta.CouleurMeta, meta.Libelle};
  auto& relations = TableDeBase<TXiRelationNiveauMetaMatiere>(ABase);
  // A relation number of 0 means that none links this meta-subject to the level; the row then
  // keeps its default selection and rank.
  if (const uint32_t relation = relations.ChercherParMetaMatiereEtNiveau(AMetaMatiere, ANiveau)) {
    ligne.InfosPointeur.EstSelectionne = relations.Donnees(relation).EstAffiche;
    ligne.InfosPointeur.RangAffichage = relations.Donnees(relation).Ordre;
  }
  FLignes.push_back(std::move(ligne));
  return FLignes.back();
}

// The template's methods are defined in this source file, so the row types used elsewhere must be
// instantiated here. A new row type needs its own line, or its users will not link.
template class TResultatsParMetaMatiere<TypeResultatClasse>;
template class TResultatsParMetaMatiere<TypeResultatEleve>;

// Same first two keys as ListerParAffichage, then the label in place of the rank. Labels are
// compared byte by byte: capitals sort before small letters, and accented letters after the
// unaccented ones.
std::vector<const TypeResultatEleve*> TXiResultatImpressionEleve::ListerParLibelle() const {
  std::vector<const TypeResultatEleve*> lignes;
  for (const TypeResultatEleve& ligne : FLignes) lignes.push_back(&ligne);
  std::stable_sort(
      lignes.begin(), lignes.end(),
      [](const TypeResultatEleve* AUn, const TypeResultatEleve* AAutre) {
        return std::make_tuple(!AUn->InfosPointeur.EstSelectionne, AUn->InfosPointeur.MoyenneNulle,
                               std::string_view(AUn->InfosMetaMatiere.LibelleMMAtiere)) <
               std::make_tuple(!AAutre->InfosPointeur.EstSelectionne,
                               AAutre->InfosPointeur.MoyenneNulle,
                               std::string_view(AAutre->InfosMetaMatiere.LibelleMMAtiere));
      });
  return lignes;
}

// Files a service under its meta-subject, then its resource (group or class), then its subject. A
// new resource or subject is prepared in a local object and attached at the end only if it
// received an entry, so the graph gets no empty branches.
void TXiResultatImpressionClasse::AjouterService(TBaseXiMrv& ABase,
                                                 const TypeAffichageService& ALigne,
                                                 const std::vector<uint32_t>& AEleves,
                                                 const std::vector<uint32_t>& ASelectionClasses,
                                                 const TypeOptionsCalculMoyenneGraphique& AOptions,
                                                 TDateTime AAujourdhui) {
  auto& services = TableDeBase<TXiService>(ABase);
  if (!ALigne.EstInfo || !services.ArticleExiste(ALigne.NumeroService)) return;
  const uint32_t meta = services.GetMetaMatiere(ALigne.NumeroService);
  if (meta == 0 || !TableDeBase<TXiMetaMatiere>(ABase).ArticleExiste(meta)) return;
  // Must be asked before LigneDeMetaMatiere, which creates the row: afterwards the answer would
  // always be no and the level infos would never be filled.
  const bool nouvelle = Chercher(meta) == nullptr;
  TypeResultatClasse& ligne = LigneDeMetaMatiere(
      ABase, meta, NiveauDeLaLigne(ABase, ALigne.NumeroService, ASelectionClasses));
  // The service itself stands in when it has no parent. This number identifies the entry and gives
  // the displayed subject, while the averages are computed for the line's own service.
  const uint32_t pere = services.GetServicePere(ALigne.NumeroService) != 0
                            ? services.GetServicePere(ALigne.NumeroService)
                            : ALigne.NumeroService;
  if (nouvelle) ligne.InfosNiveau = InfosNiveauDuService(ABase, pere, meta);
  const uint32_t classe = services.GetClasse(ALigne.NumeroService);
  const uint32_t groupe = services.GetGroupe(ALigne.NumeroService);
  const TContexteNotation& contexte = TContexteNotation::Instance();
  // The resource: the line's group, else its class.
  auto ressource = std::find_if(ligne.InfosRessources.begin(), ligne.InfosRessources.end(),
                                [groupe, classe](const graphes::TypeInfosRessource& ARessource) {
                                  return groupe != 0 ? ARessource.RangGroupe == groupe
                                                     : ARessource.RangClasse == classe;
                                });
  graphes::TypeInfosRessource nouvelleRessource;
  // cible points either to the stored resource or to the local one, so the code below fills both
  // in the same way. Comparing its address at the end tells whether there is something to attach;
  // sujet works likewise.
  graphes::TypeInfosRessource* cible =
      ressource != ligne.InfosRessources.end() ? &*ressource : nullptr;
  if (cible == nullptr) {
    nouvelleRessource.RangClasse = classe;
    if (groupe != 0) {
      nouvelleRessource.RangGroupe = groupe;
      nouvelleRessource.NomRessource = TableDeBase<TXiGroupe>(ABase).Nom(groupe, false);
      nouvelleRessource.CouleurRessource = KCouleurRessourceGroupe;
    } else {
      auto& classes = TableDeBase<TXiClasse>(ABase);
      if (classes.ArticleExiste(classe))
        nouvelleRessource.NomRessource = classes.Donnees(classe).Nom;
      // Nothing fills the selection lists: every class takes the first colour.
      nouvelleRessource.CouleurRessource = CouleurResultat({}, classe);
    }
    cible = &nouvelleRessource;
  }
  // The subject: the displayed one, or the sub-subject followed by its subject when they differ.
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  const uint32_t affichee = services.GetNumeroMatiere(pere);
  std::string nom = matieres.Libelle(affichee);
  std::string code = matieres.Code(affichee);
  // With sub-subject Oral of subject Anglais, the name is "Oral (Anglais)" when the two ranks
  // differ and "Oral" when they are equal. The code takes the same text.
  if (ALigne.RangSousMatiere != 0) {
    nom = matieres.Libelle(services.GetNumeroMatiere(ALigne.NumeroService));
    if (ALigne.RangMatiereAffichage != ALigne.RangMatiere)
      nom += " (" + matieres.Libelle(affichee) + ")";
    code = nom;
  }
  // Subjects are matched by their final name, so within a resource, services whose names come out
  // the same share one subject.
  auto matiere =
      std::find_if(cible->InfosMatieres.begin(), cible->InfosMatieres.end(),
                   [&nom](const TypeInfosMatiere& AMatiere) { return AMatiere.NomMatiere == nom; });
  TypeInfosMatiere nouvelleMatiere;
  TypeInfosMatiere* sujet = matiere != cible->InfosMatieres.end() ? &*matiere : nullptr;
  if (sujet == nullptr) {
    nouvelleMatiere.NomMatiere = nom;
    nouvelleMatiere.CodeMatiere = code;
    sujet = &nouvelleMatiere;
  }
  // Within a subject a parent service is entered once: a second line with the same parent and the
  // same name adds nothing.
  const bool dejaLa = std::any_of(
      sujet->InfosServicesClasses.begin(), sujet->InfosServicesClasses.end(),
      [pere](const TypeInfosServiceClasse& AEntree) { return AEntree.NumeroServiceCl == pere; });
  // Without the option, publication is not checked at all. With it, the report of the service's
  // own class must be published for the current period.
  const bool publie =
      !AOptions.contains(ocmg_ControlerPublicationReleve) ||
      EstRelevePublie(ABase, classe, contexte.NumeroPeriodeNotationCourante, AAujourdhui);
  if (!dejaLa && publie) {
    TypeInfosServiceClasse entree;
    entree.NumeroService = ALigne.NumeroService;
    entree.NumeroServiceCl = pere;
    const TDateTime limite = Limite(AOptions, AAujourdhui);
    entree.InfosMoyenne = MoyennesDuService(ABase, ALigne.NumeroService, limite);
    // An optional service below half the scale brings its class nothing: it has no average.
    if (ALigne.EstFacultatif && EstMoyenneNumerique(entree.InfosMoyenne.MoyenneService))
      if (const auto* calcul = RequetesDeBaseMrv<TRequetesCalculMoyenne>(ABase);
          calcul != nullptr && entree.InfosMoyenne.MoyenneService < calcul->DemiBareme())
        entree.InfosMoyenne.MoyenneService = KNoteSansValeur;
    const auto* visu = ABase.Requetes<TRequetesVisuEleve>();
    // With no pupils the list stays empty and the entry carries the service average alone. Without
    // the display requests, the names are empty but the averages are still computed.
    for (const uint32_t eleve : AEleves)
      entree.InfosEleves.push_back(
          {visu != nullptr ? visu->Nom(eleve, MNP_Nom_Prenom) : std::string(),
           // Nothing fills the selection lists: every pupil takes the first colour.
           CouleurResultat({}, eleve), eleve,
           MoyenneEleveDuService(ABase, eleve, ALigne.NumeroService, classe, ALigne.EstFacultatif,
                                 limite)});
    // Without a numeric service average the whole entry is dropped, its pupils' averages included.
    if (EstMoyenneNumerique(entree.InfosMoyenne.MoyenneService))
      sujet->InfosServicesClasses.push_back(std::move(entree));
  }
  // A new subject or resource stays only with an entry that has an average.
  if (sujet == &nouvelleMatiere && !nouvelleMatiere.InfosServicesClasses.empty())
    cible->InfosMatieres.push_back(std::move(nouvelleMatiere));
  // Comes after the subject has been attached, since a new resource is judged by its subjects. The
  // two [0] accesses rely on the emptiness test before them and on the rule that a subject is
  // attached only with at least one entry.
  if (cible == &nouvelleRessource && !nouvelleRessource.InfosMatieres.empty() &&
      EstMoyenneNumerique(
          nouvelleRessource.InfosMatieres[0].InfosServicesClasses[0].InfosMoyenne.MoyenneService))
    ligne.InfosRessources.push_back(std::move(nouvelleRessource));
  // all_of is true on an empty list, so a row whose services were all dropped is marked null and
  // sorts after those with an average.
  ligne.InfosPointeur.MoyenneNulle = std::all_of(
      ligne.InfosRessources.begin(), ligne.InfosRessources.end(),
      [](const graphes::TypeInfosRessource& ARessource) {
        return std::all_of(ARessource.InfosMatieres.begin(), ARessource.InfosMatieres.end(),
                           [](const TypeInfosMatiere& AMatiere) {
                             return std::all_of(AMatiere.InfosServicesClasses.begin(),
                                                AMatiere.InfosServicesClasses.end(), EntreeVide);
                           });
      });
}

// Adds one service to the pupil's row, with an average for each trimester or semester of the
// current kind of grading. Unlike the class result, the service is kept even when no period has an
// average.
void TXiResultatImpressionEleve::AjouterService(TBaseXiMrv& ABase, uint32_t AEleve,
                                                const TypeAffichageService& ALigne,
                                                const TypeOptionsCalculMoyenneGraphique& AOptions,
                                                const std::vector<uint32_t>& ASelectionClasses,
                                                TDateTime AAujourdhui) {
  auto& services = TableDeBase<TXiService>(ABase);
  if (!ALigne.EstInfo || !services.ArticleExiste(ALigne.NumeroService)) return;
  const uint32_t meta = services.GetMetaMatiere(ALigne.NumeroService);
  if (meta == 0 || !TableDeBase<TXiMetaMatiere>(ABase).ArticleExiste(meta)) return;
  TypeResultatEleve& ligne = LigneDeMetaMatiere(
      ABase, meta, NiveauDeLaLigne(ABase, ALigne.NumeroService, ASelectionClasses));
  TypeInfosServiceEleve service;
  // The parent service gives the entry its number and name; the averages below come from the
  // line's own service.
  service.NumeroServiceEl = services.GetServicePere(ALigne.NumeroService) != 0
                                ? services.GetServicePere(ALigne.NumeroService)
                                : ALigne.NumeroService;
  auto& matieres = TableDeBase<TXiMatiere>(ABase);
  const uint32_t matiere = services.GetNumeroMatiere(service.NumeroServiceEl);
  if (matieres.ArticleExiste(matiere)) service.NomService = matieres.Donnees(matiere).Libelle;
  const uint32_t classeLigne = services.GetClasse(ALigne.NumeroService);
  // Publication is judged on the first selected class when there is a selection, otherwise on the
  // service's class.
  const uint32_t classePublication =
      ASelectionClasses.empty() ? classeLigne : ASelectionClasses.front();
  std::vector<std::pair<TypePeriodeNotationOfficielle, const char*>> periodes;
  switch (TContexteNotation::Instance().GenreNotationCourant) {
    case Trimestrielle:
      periodes = {{PremierTrimestre, "Trimestre1"},
                  {SecondTrimestre, "Trimestre2"},
                  {TroisiemeTrimestre, "Trimestre3"}};
      break;
    case Semestrielle:
      periodes = {{PremierSemestre, "Semestre1"}, {SecondSemestre, "Semestre2"}};
      break;
    // With another kind of grading the list stays empty: the service is added without periods and
    // does not count as an average for the row.
    default:
      break;
  }
  auto& tablePeriodes = TableDeBase<TXiPeriodeNotation>(ABase);
  for (size_t rang = 0; rang < periodes.size(); ++rang) {
    // The context is a shared singleton and is changed for each period, so the guard is declared
    // inside the loop, before the first change, and lasts for one period only.
    TGardeContexteNotation garde;
    TContexteNotation& contexte = TContexteNotation::Instance();
    const uint32_t periode = tablePeriodes.GetPeriodePredefinie(periodes[rang].first);
    // The stored choice is the position plus 2: the first period gives 2, the third gives 4.
    contexte.ChoixParNotationParGenre[contexte.GenreNotationCourant] =
        static_cast<uint8_t>(rang + 2);
    contexte.ChoixNotationCourant = ParPeriode;
    contexte.NumeroPeriodeNotationCourante = periode;
    // Run once the context holds the new period and before the average is requested, because the
    // calculation works from the current context.
    ReconstruirePeriodeNotationCalcul(ABase);
    // The average starts at 0. An unpublished period keeps that 0, and its name is replaced by the
    // notice, so no average is computed for it.
    TypeInfosPeriodeNotation infos{periodes[rang].second, 0};
    if (AOptions.contains(ocmg_ControlerPublicationReleve) &&
        !EstRelevePublie(ABase, classePublication, periode, AAujourdhui))
      infos.NomPeriode = "Non publié";
    else
      infos.MoyennePeriode =
          MoyenneEleveDuService(ABase, AEleve, ALigne.NumeroService, classeLigne,
                                ALigne.EstFacultatif, Limite(AOptions, AAujourdhui));
    service.InfosPeriodes.push_back(std::move(infos));
  }
  ligne.InfosServicesEleves.push_back(std::move(service));
  // A pupil's period of exactly the first code still counts.
  ligne.InfosPointeur.MoyenneNulle = std::none_of(
      ligne.InfosServicesEleves.begin(), ligne.InfosServicesEleves.end(),
      [](const TypeInfosServiceEleve& AService) {
        return std::any_of(AService.InfosPeriodes.begin(), AService.InfosPeriodes.end(),
                           [](const TypeInfosPeriodeNotation& APeriode) {
                             // The bound is one above that of EstMoyenneNumerique: 0xFFF3 passes
                             // here, 0xFFF4 does not.
                             return APeriode.MoyennePeriode <= KDerniereNoteNumerique + 1;
                           });
      });
}

// Starts again from an empty result. An earlier one is destroyed, so pointers obtained from
// ResultatsClasseCourants before this call must be dropped. The pupil and teacher versions behave
// alike.
void CreerResultatsClasse() {
  ResultatsClasse = std::make_unique<TXiResultatImpressionClasse>();
}

void CreerResultatsEleve() {
  ResultatsEleve = std::make_unique<TXiResultatImpressionEleve>();
}

void CreerResultatsProfesseur() {
  ResultatsProfesseur = std::make_unique<TXiResultatImpressionProfesseur>();
}

void LibererResultatsProfesseur() {
  ResultatsProfesseur.reset();
}

TXiResultatImpressionProfesseur* ResultatsProfesseurCourants() {
  return ResultatsProfesseur.get();
}

void LibererResultatsClasse() {
  ResultatsClasse.reset();
}

void LibererResultatsEleve() {
  ResultatsEleve.reset();
}

// The pointer is borrowed: this file keeps ownership, and null means that no class result has been
// created or that it has been released.
TXiResultatImpressionClasse* ResultatsClasseCourants() {
  return ResultatsClasse.get();
}

TXiResultatImpressionEleve* ResultatsEleveCourants() {
  return ResultatsEleve.get();
}

// Saves the level setting and starts with three empty results. Only the setting is saved: a guard
// created inside another replaces the outer one's results and leaves none when it ends.
TGardeResultatsGraphe::TGardeResultatsGraphe() : FAvecMoyenneNiveau(MoyenneNiveauGraphe) {
  CreerResultatsClasse();
  CreerResultatsEleve();
  CreerResultatsProfesseur();
}

TGardeResultatsGraphe::~TGardeResultatsGraphe() {
  MoyenneNiveauGraphe = FAvecMoyenneNiveau;
  LibererResultatsProfesseur();
  LibererResultatsEleve();
  LibererResultatsClasse();
}

// A class without a relation to the period has nothing holding its report back, so it counts as
// published. Otherwise the flag must be set and the publication day reached.
bool EstRelevePublie(TBaseXiMrv& ABase, uint32_t ANumeroClasse, uint32_t ANumeroPeriode,
                     TDateTime AAujourdhui) {
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  const uint32_t numero = relations.ChercherParClasseEtPeriode(ANumeroClasse, ANumeroPeriode);
  if (numero == 0) return true;
  const TypeRelationPeriodeNotationClasse& relation = relations.Donnees(numero);
  // Both dates are reduced to the day, so a report counts as published from the start of its day:
  // with a publication at 45000.58 and a current time of 45000.30, 45000 >= 45000 holds.
  return relation.RelevePublie &&
         std::floor(AAujourdhui) >= std::floor(relation.DatePublicationReleve);
}

}  // namespace calvane
