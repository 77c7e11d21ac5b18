/*
 * Answers questions over the forecast by joining rows of the tables in FTables; it stores no
 * result, so an answer is worked out anew from the tables as they stand. Broad questions rest on
 * narrower ones: StructuresToutesCompatibles calls StructuresCompatibles, which gathers services
 * for ServicesCompatibles. A row that cannot be read is skipped or turns the answer into 0, false
 * or an empty list, but where VerifierArticleExiste is called the row has to exist. The colour
 * palette is built once and shared by all the objects.
 */
#include "schooldata/previsionnel/Requetes_Previsionnels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/Requetes_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureServiceClassePrev.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"

namespace calvane {

// Built on the first call and kept until the program ends, so the reference stays valid. The order
// counts: CouleurProposeePourNiveau breaks ties by it, and moving a colour changes what is
// proposed.
const std::vector<TColor>& TRequetesPrevisionnels::PaletteAlignements() {
  static const std::vector<TColor> palette = {
      0xFFCCFF, 0x99FFFF, 0x99FFCC, 0xFFFFCC, 0xFF99CC, 0xCCCCCC, 0xCC66FF, 0x00FFFF,
      0x00FF00, 0xFFFF00, 0xFF0099, 0x899999, 0x9966CC, 0x99CCFF, 0x33CC99, 0xFF9933,
      0x990066, 0x333333, 0xFF00FF, 0x0099FF, 0x336600, 0xFF0000, 0x330099, 0x0066CC,
      0x008080, 0x800000, 0x0000FF, 0x003366, 0x999966, 0x996600};
  return palette;
}

// Adds up number times length over the compositions. Two fortnightly courses of 1 h give 2 h,
// halved to 1 h; if they are also split, the doubling brings them back to 2 h.
void TRequetesPrevisionnels::DureeDeCoursPrev(const TypeCoursPrevisionnel& ACours, bool APondere,
                                              TypeDuree& ADuree) {
  // The result is cleared first because Inc adds to it: whatever the caller left in it is dropped,
  // and a course without compositions gives zero.
  ADuree = TypeDuree();
  for (const TypeCompositionCoursPrev& composition : ACours.ListeCompositions.FItems) {
    if (composition.NombreCours == 0) continue;
    TypeDuree duree = composition.DureeCours * static_cast<double>(composition.NombreCours);
    if (composition.Quinzaine) duree = duree / 2.0;
    if (composition.Dedoublement) duree = duree * 2.0;
    ADuree.Inc(duree);
  }
  // The coefficient applies once, to the finished sum, and comes from the course's own weighting.
  if (APondere)
    ADuree =
        ADuree * FTables.Ponderations.ValeurDePonderation(FTables.Cours.PonderationDeCours(ACours));
}

void TRequetesPrevisionnels::DureeDeCoursPrevParNumero(uint32_t ACours, bool APondere,
                                                       TypeDuree& ADuree) {
  TypeCoursPrevisionnel cours;
  if (!FTables.Cours.LireArticleSiExistant(ACours, cours)) {
    ADuree = TypeDuree();
    return;
  }
  DureeDeCoursPrev(cours, APondere, ADuree);
}

// Replaces the list with a split of ADuree. With a sequence of 1 h, 2.5 h gives 1 h and 1.5 h, 5 h
// gives three of 1 h and one of 2 h, and 8 h gives two of 3 h and one of 2 h. A zero or negative
// duration leaves the list empty. ADedoublement is only copied into the rows; it does not change
// the split.
void TRequetesPrevisionnels::DecomposerDuree(TypeDuree ADuree, bool ADedoublement,
                                             TypeListeCompositionCoursPrev& ACompositions) const {
  ACompositions.FItems.clear();
  auto ajouter = [&](uint32_t ANombre, TypeDuree ALongueur) {
    ACompositions.FItems.push_back({ANombre, ALongueur, false, ADedoublement});
  };
  // Places what the table's split leaves over. It joins the first row when it has the same length,
  // otherwise it becomes a course of its own. The first row must already exist and be the one of
  // single sequences, which is why the simple courses are added before the doubles.
  auto reste = [&](TypeDuree AReste) {
    if (!(AReste > TypeDuree())) return;
    if (AReste == ACompositions.FItems.front().DureeCours)
      ++ACompositions.FItems.front().NombreCours;
    else
      ajouter(1, AReste);
  };
  if (!(ADuree > TypeDuree())) return;
  const TypeDuree sequence = FTables.Grille.GetDureeSequence();
  // Without a sequence length there is nothing to count in: one course.
  if (!(sequence > TypeDuree()) || ADuree < sequence * 2.0) {
    ajouter(1, ADuree);
    return;
  }
  // Courses of one sequence and, from five, of two, by number of sequences.
  static constexpr struct {
    uint32_t Simples;
    uint32_t Doubles;
  } kDecoupes[] = {{1, 0}, {2, 0}, {3, 0}, {2, 1}, {3, 1}, {2, 2}};
  // Rank r takes durations from r + 2 up to, but not including, r + 3 sequences. Each split covers
  // one sequence less than the lower bound, so the remainder is at least one sequence and less
  // than two, and no course shorter than a sequence appears. For 7.5 sequences, rank 5 gives two
  // simples and two doubles, and the remaining 1.5 makes a fifth course.
  for (int32_t rang = 0; rang < 6; ++rang) {
    if (!(ADuree < sequence * static_cast<double>(rang + 3))) continue;
    const auto& decoupe = kDecoupes[rang];
    ajouter(decoupe.Simples, sequence);
    if (decoupe.Doubles != 0) ajouter(decoupe.Doubles, sequence * 2.0);
    reste(ADuree - sequence * static_cast<double>(decoupe.Simples + 2 * decoupe.Doubles));
    return;
  }
  // From eight sequences on, as many whole triples as fit, then one course for the rest. Here the
  // rest may be shorter than a sequence: 9.5 sequences give three triples and a course of 0.5. An
  // exact multiple adds no last course.
  const TypeDuree triple = sequence * 3.0;
  const uint32_t nombre = static_cast<uint32_t>(TypeDuree::Div(ADuree, triple));
  ajouter(nombre, triple);
  const TypeDuree resteTriple = ADuree - triple * static_cast<double>(nombre);
  if (resteTriple > TypeDuree()) ajouter(1, resteTriple);
}

// The teacher's own disciplines come first, and the alignment only decides between several. A
// teacher with {3, 7} facing an alignment with {7, 9} gets 7; facing {3, 7} or {9}, the choice is
// not single and the main discipline is returned. A teacher with one discipline gets it even if
// the alignment does not have it.
uint32_t TRequetesPrevisionnels::DisciplinePourProfesseurEtAlignement(uint32_t AProfesseur,
                                                                      uint32_t AAlignementMatiere) {
  std::set<uint32_t> alignement;
  // An alignment subject that does not exist leaves the set empty, which then counts as having no
  // discipline in common.
  if (FTables.AlignementsMatieres.ArticleExiste(AAlignementMatiere))
    for (uint32_t service : FTables.Services.ServicesDAlignementMatiere(AAlignementMatiere)) {
      TypeServicePrevisionnel article;
      if (!FTables.Services.LireArticleSiExistant(service, article)) continue;
      if (!FTables.Matieres.ArticleExiste(article.NumeroMatiere)) continue;
      alignement.insert(FTables.Matieres.Donnees(article.NumeroMatiere).NumeroDiscipline);
    }
  // Without a teacher row, the alignment alone answers, and only if all its readable services
  // agree on one discipline.
  if (!FTables.Professeurs.ArticleExiste(AProfesseur))
    return alignement.size() == 1 ? *alignement.begin() : 0;
  const std::vector<uint32_t> liste =
      FTables.ProfesseursDisciplines.DisciplinesDeProfesseur(AProfesseur);
  // Copied into a set because set_intersection needs both ranges sorted, and so that a repeated
  // discipline counts once in the size tests.
  const std::set<uint32_t> professeur(liste.begin(), liste.end());
  if (professeur.empty()) return 0;
  if (professeur.size() == 1) return *professeur.begin();
  std::vector<uint32_t> communes;
  std::set_intersection(professeur.begin(), professeur.end(), alignement.begin(), alignement.end(),
                        std::back_inserter(communes));
  if (communes.size() == 1) return communes.front();
  return FTables.ProfesseursDisciplines.DisciplinePrincipale(AProfesseur);
}

// The class numbers are taken from the services as stored, without checking that the class rows
// exist; NiveauxDeProfesseurPrev, which looks them up, relies on their existence.
std::vector<uint32_t> TRequetesPrevisionnels::ClassesPrevDAlignementMatiere(
    uint32_t AAlignementMatiere) {
  std::vector<uint32_t> classes;
  for (uint32_t service : FTables.Services.ServicesDAlignementMatiere(AAlignementMatiere)) {
    TypeServicePrevisionnel article;
    if (!FTables.Services.LireArticleSiExistant(service, article)) continue;
    if (std::find(classes.begin(), classes.end(), article.NumeroClassePrev) == classes.end())
      classes.push_back(article.NumeroClassePrev);
  }
  return classes;
}

// Walks down the tree of forecast teachers, adding to AClasses. AVus is shared by the whole walk,
// so a row reached through two parents is handled once, its classes being in the set already.
void TRequetesPrevisionnels::AjouterClassesPrevDeProfesseurPrev(uint32_t AProfesseurPrev,
                                                                std::set<uint32_t>& AVus,
                                                                std::set<uint32_t>& AClasses) {
  // Each row once: links in a loop end the walk.
  if (!AVus.insert(AProfesseurPrev).second) return;
  const uint32_t alignementMatiere =
      FTables.ProfesseursPrev.AlignementMatiereDeProfesseurPrev(AProfesseurPrev);
  // A row with its own alignment subject is a leaf for this walk: the rows below it are not
  // visited, even if it has some.
  if (alignementMatiere != 0) {
    for (uint32_t classe : ClassesPrevDAlignementMatiere(alignementMatiere))
      AClasses.insert(classe);
    return;
  }
  for (uint32_t lien : FTables.ArbreProfesseursPrev.LiensDePere(AProfesseurPrev))
    AjouterClassesPrevDeProfesseurPrev(FTables.ArbreProfesseursPrev.Donnees(lien).NumeroFils, AVus,
                                       AClasses);
}

// Both sets start empty for each call, since a row left in AVus from an earlier walk would be
// passed over and its classes lost.
std::vector<uint32_t> TRequetesPrevisionnels::ClassesPrevDeProfesseurPrev(
    uint32_t AProfesseurPrev) {
  std::set<uint32_t> vus;
  std::set<uint32_t> classes;
  AjouterClassesPrevDeProfesseurPrev(AProfesseurPrev, vus, classes);
  return {classes.begin(), classes.end()};
}

std::vector<uint32_t> TRequetesPrevisionnels::NiveauxDeProfesseurPrev(uint32_t AProfesseurPrev) {
  std::vector<uint32_t> niveaux;
  for (uint32_t classe : ClassesPrevDeProfesseurPrev(AProfesseurPrev)) {
    const uint32_t niveau = FTables.ClassesPrev.NumeroNiveau(classe);
    // Level 0 is left out, and a level shared by several classes is listed once.
    if (niveau != 0 && std::find(niveaux.begin(), niveaux.end(), niveau) == niveaux.end())
      niveaux.push_back(niveau);
  }
  return niveaux;
}

bool TRequetesPrevisionnels::UnFilsANiveau(uint32_t AProfesseurPrev, uint32_t ANiveau) {
  for (uint32_t lien : FTables.ArbreProfesseursPrev.LiensDePere(AProfesseurPrev)) {
    const uint32_t fils = FTables.ArbreProfesseursPrev.Donnees(lien).NumeroFils;
    // A child without an alignment subject is passed over, and the rows below it are not searched,
    // although ClassesPrevDeProfesseurPrev would go down to them.
    if (FTables.ProfesseursPrev.AlignementMatiereDeProfesseurPrev(fils) == 0) continue;
    const std::vector<uint32_t> niveaux = NiveauxDeProfesseurPrev(fils);
    if (std::find(niveaux.begin(), niveaux.end(), ANiveau) != niveaux.end()) return true;
  }
  return false;
}

// Goes from the course to its alignment, then to the alignment's subjects and their forecast
// teachers. A course without an alignment gives an empty list. The set returns each teacher once,
// in ascending number, even when several subjects lead to the same one.
std::vector<uint32_t> TRequetesPrevisionnels::ProfesseursPrevDeCoursPrev(uint32_t ACours) {
  TypeCoursPrevisionnel cours;
  if (!FTables.Cours.LireArticleSiExistant(ACours, cours) || cours.NumeroAlignementPrev == 0)
    return {};
  std::set<uint32_t> professeurs;
  for (uint32_t matiere :
       FTables.AlignementsMatieres.MatieresDAlignement(cours.NumeroAlignementPrev))
    for (uint32_t professeur : FTables.ProfesseursPrev.ProfesseursPrevDAlignementMatiere(matiere))
      professeurs.insert(professeur);
  return {professeurs.begin(), professeurs.end()};
}

// An alignment's course is looked up with service 0, and a lone service's course with alignment 0,
// as CoursPrevDeServicePrev does. The existence check stands before Donnees reads the row.
uint32_t TRequetesPrevisionnels::CoursPrevDAlignementMatiere(uint32_t AAlignementMatiere) {
  FTables.AlignementsMatieres.VerifierArticleExiste(AAlignementMatiere, false);
  return FTables.Cours.CoursDeServiceEtAlignement(
      0, FTables.AlignementsMatieres.Donnees(AAlignementMatiere).NumeroAlignementPrev);
}

uint32_t TRequetesPrevisionnels::CoursPrevDeProfesseurPrev(uint32_t AProfesseurPrev) {
  const uint32_t alignementMatiere =
      FTables.ProfesseursPrev.AlignementMatiereDeProfesseurPrev(AProfesseurPrev);
  return alignementMatiere == 0 ? 0 : CoursPrevDAlignementMatiere(alignementMatiere);
}

uint32_t TRequetesPrevisionnels::CoursPrevDeServicePrev(uint32_t AService) {
  TypeServicePrevisionnel service;
  if (!FTables.Services.LireArticleSiExistant(AService, service)) return 0;
  // A service in an alignment shares the alignment's course, so the lookup by its own number is
  // only for a service outside any.
  if (service.NumeroAlignementMatiere != 0)
    return CoursPrevDAlignementMatiere(service.NumeroAlignementMatiere);
  return FTables.Cours.CoursDeServiceEtAlignement(AService, 0);
}

// Adds up the class's students in each MEF the service is linked to. It is all or nothing: one
// link whose headcount differs from its MEF's, or whose MEF is missing, makes the whole result 0.
// With a MEF of 90, a link of 90 is accepted and a link of 30 gives 0. A service without links
// also gives 0.
uint32_t TRequetesPrevisionnels::EffectifDeService(uint32_t AService) {
  TypeServicePrevisionnel service;
  if (!FTables.Services.LireArticleSiExistant(AService, service)) return 0;
  std::set<uint32_t> mefs;
  for (uint32_t lien : FTables.ServicesLiens.RelationsMatiereMEFDeService(AService)) {
    FTables.Liens.VerifierArticleExiste(lien, false);
    const TypeRelationMatiereMEF& article = FTables.Liens.Donnees(lien);
    if (!FTables.MEF.ArticleExiste(article.NumeroMEF) ||
        FTables.MEF.Donnees(article.NumeroMEF).EffectifMEF != article.Effectif)
      return 0;
    // A set, because several links may lead to the same MEF, whose students must be added once.
    mefs.insert(article.NumeroMEF);
  }
  uint32_t effectif = 0;
  for (uint32_t mef : mefs)
    effectif += FTables.ClassesMEF.EffectifDeClassePrevEtMEF(service.NumeroClassePrev, mef);
  return effectif;
}

// The stored headcount is the service's own, but the computed one is that of its root service, so
// a service below a root is measured against the root's links. When the root computes to 0, a
// stored 0 is coherent.
bool TRequetesPrevisionnels::EffectifDeServiceEstCoherent(uint32_t AService) {
  TypeServicePrevisionnel service;
  if (!FTables.Services.LireArticleSiExistant(AService, service)) return false;
  return service.Effectif == EffectifDeService(FTables.Services.ServiceRacine(AService));
}

std::vector<uint32_t> TRequetesPrevisionnels::ServicesAEffectifCoherent(uint32_t AClassePrev) {
  std::vector<uint32_t> services;
  for (uint32_t service : FTables.Services.ServicesDeClassePrev(AClassePrev))
    if (EffectifDeServiceEstCoherent(service)) services.push_back(service);
  return services;
}

// Keeps the parent services whose stored headcount is that of the whole class; no headcount is
// recomputed from the links here.
std::vector<uint32_t> TRequetesPrevisionnels::ServicesPeresAEffectifDeClasse(uint32_t AClassePrev) {
  const uint32_t effectifClasse = FTables.ClassesMEF.EffectifDeClassePrev(AClassePrev);
  std::vector<uint32_t> services;
  for (uint32_t service : FTables.Services.ServicesDeClassePrev(AClassePrev)) {
    TypeServicePrevisionnel article;
    if (FTables.Services.LireArticleSiExistant(service, article) && article.EstPere &&
        article.Effectif == effectifClasse)
      services.push_back(service);
  }
  return services;
}

// Adds the headcounts of the links that have a positive duration in the structure's own kind of
// duration. Links of 30 and 24 students, the second with a zero duration, give 30. Unlike
// EffectifDeService, it adds link by link, so two links to the same MEF both count.
uint32_t TRequetesPrevisionnels::EffectifDeStructurePRV(uint32_t AStructure) {
  TypeStructurePRV structure;
  if (!FTables.StructuresPRV.LireArticleSiExistant(AStructure, structure)) return 0;
  uint32_t effectif = 0;
  for (uint32_t lien : FTables.StructuresLiens.LiensDeStructure(AStructure)) {
    TypeRelationMatiereMEF article;
    if (FTables.Liens.LireArticleSiExistant(lien, article) &&
        DureeEtablissementDeGenre(article, structure.GenreDuree) > TypeDuree())
      effectif += article.Effectif;
  }
  return effectif;
}

namespace {

// The smallest value of the field over the rows, each of which must exist; 0 without row.
template <class Table, class Article>
uint32_t MinimumDesLignes(Table& ATable, const std::vector<uint32_t>& ANumeros,
                          uint32_t Article::*AChamp) {
  if (ANumeros.empty()) return 0;
  // Starting from the largest value lets the first row replace it. The empty list has returned
  // earlier, so this start value is not mistaken for a headcount.
  uint32_t minimal = UINT32_MAX;
  for (uint32_t numero : ANumeros) {
    ATable.VerifierArticleExiste(numero, false);
    minimal = std::min(minimal, ATable.Donnees(numero).*AChamp);
  }
  return minimal;
}

}  // namespace

// The minimum is over the MEFs of the structure, while EffectifParGroupeMinimal takes it over the
// links. In both, a row holding 0 makes the result 0.
uint32_t TRequetesPrevisionnels::EffectifParClasseMinimal(uint32_t AStructure) {
  return MinimumDesLignes(FTables.MEF, FTables.StructuresLiens.MEFDeStructure(AStructure),
                          &TypeMEF::EffectifParClasse);
}

uint32_t TRequetesPrevisionnels::EffectifParGroupeMinimal(uint32_t AStructure) {
  return MinimumDesLignes(FTables.Liens, FTables.StructuresLiens.LiensDeStructure(AStructure),
                          &TypeRelationMatiereMEF::EffectifParGroupe);
}

uint32_t TRequetesPrevisionnels::NiveauDAlignement(uint32_t AAlignement) {
  return NiveauDAlignement(FTables.Services, FTables.ClassesPrev, AAlignement);
}

// Takes its two tables as arguments, so it can be called without a TRequetesPrevisionnels object.
// Class levels 5 and 5 give 5, and 5 and 6 give 0. A service or class that cannot be read has no
// say: 5, unreadable, 5 is still 5.
uint32_t TRequetesPrevisionnels::NiveauDAlignement(TXiServicePrevisionnel& AServices,
                                                   TXiClassePrev& AClassesPrev,
                                                   uint32_t AAlignement) {
  const std::vector<uint32_t> services = AServices.ServicesDAlignement(AAlignement);
  if (services.empty()) return 0;
  // Also serves in the loop as the mark that no class has been read yet, so the first readable one
  // sets the level to compare with.
  uint32_t niveau = kNiveauIllisible;
  for (uint32_t numero : services) {
    TypeServicePrevisionnel service;
    TypeClassePrev classe;
    if (!AServices.LireArticleSiExistant(numero, service) ||
        !AClassesPrev.LireArticleSiExistant(service.NumeroClassePrev, classe))
      continue;
    if (niveau == kNiveauIllisible)
      niveau = classe.NumeroNiveau;
    else if (niveau != classe.NumeroNiveau)
      return 0;
  }
  return niveau;
}

TColor TRequetesPrevisionnels::CouleurProposeePourNiveau(uint32_t ANiveau) {
  const std::vector<TColor>& palette = PaletteAlignements();
  // One counter per palette colour, at the same index, so a position found in one is valid in the
  // other.
  std::vector<int32_t> compteurs(palette.size(), 0);
  for (uint32_t alignement : FTables.Alignements.ListeNumeros()) {
    if (!FTables.Alignements.ArticleExiste(alignement) || NiveauDAlignement(alignement) != ANiveau)
      continue;
    const auto trouvee =
        std::find(palette.begin(), palette.end(), FTables.Alignements.Donnees(alignement).Couleur);
    // A colour from outside the palette is not counted and so does not weigh on the choice.
    if (trouvee != palette.end()) ++compteurs[trouvee - palette.begin()];
  }
  // min_element returns the first of equal minimums: counts of 1, 0, 0 propose the second colour.
  // The palette must not be empty, since the result is used as an index without a test.
  return palette[std::min_element(compteurs.begin(), compteurs.end()) - compteurs.begin()];
}

uint32_t TRequetesPrevisionnels::MatiereCommuneDAlignements(
    const std::vector<uint32_t>& AAlignements) {
  // A separate flag tells that a subject has been read, so no subject number, 0 included, has to
  // stand for "none yet".
  bool lue = false;
  uint32_t matiere = 0;
  for (uint32_t alignement : AAlignements) {
    TypeAlignementPrevisionnel article;
    if (!FTables.Alignements.LireArticleSiExistant(alignement, article)) continue;
    if (!lue) {
      matiere = article.NumeroMatiere;
      lue = true;
    } else if (matiere != article.NumeroMatiere) {
      return FTables.Matieres.MatiereVide();
    }
  }
  return lue ? matiere : FTables.Matieres.MatiereVide();
}

// Measures each service against the first, which is enough because the test is plain equality:
// same duration of the given kind, subject, election mode, weighting and class level. An empty
// list is refused, and a single readable service is compatible. An unreadable row refuses the
// whole list, where NiveauDAlignement would skip it.
bool TRequetesPrevisionnels::ServicesCompatibles(const std::vector<uint32_t>& AServices,
                                                 TypeGenreDureePrev AGenreDuree) {
  if (AServices.empty()) return false;
  TypeServicePrevisionnel premier;
  TypeClassePrev classePremier;
  if (!FTables.Services.LireArticleSiExistant(AServices.front(), premier) ||
      !FTables.ClassesPrev.LireArticleSiExistant(premier.NumeroClassePrev, classePremier))
    return false;
  const TypeDuree duree = FTables.Services.Duree(AGenreDuree, AServices.front());
  for (size_t rang = 1; rang < AServices.size(); ++rang) {
    TypeServicePrevisionnel service;
    TypeClassePrev classe;
    if (!FTables.Services.LireArticleSiExistant(AServices[rang], service) ||
        !FTables.ClassesPrev.LireArticleSiExistant(service.NumeroClassePrev, classe))
      return false;
    if (!(FTables.Services.Duree(AGenreDuree, AServices[rang]) == duree) ||
        service.NumeroMatiere != premier.NumeroMatiere ||
        service.ModaliteDElection != premier.ModaliteDElection ||
        service.NumeroPonderation != premier.NumeroPonderation ||
        classe.NumeroNiveau != classePremier.NumeroNiveau)
      return false;
  }
  return true;
}

// Once the discipline and kind of duration agree, the services of both structures are pooled and
// compared together, so two differing services within one structure are enough to refuse the pair.
// Two structures without any service are refused too, as the pooled list is empty.
bool TRequetesPrevisionnels::StructuresCompatibles(uint32_t AStructure1, uint32_t AStructure2) {
  TypeStructureClassePrev structure1;
  TypeStructureClassePrev structure2;
  if (!FTables.StructuresClasses.LireArticleSiExistant(AStructure1, structure1) ||
      !FTables.StructuresClasses.LireArticleSiExistant(AStructure2, structure2) ||
      structure1.NumeroDiscipline != structure2.NumeroDiscipline ||
      structure1.GenreDuree != structure2.GenreDuree)
    return false;
  // The set keeps a service that belongs to both structures from being compared twice.
  std::set<uint32_t> services;
  for (uint32_t structure : {AStructure1, AStructure2})
    for (uint32_t service : FTables.StructuresServices.ServicesDeStructure(structure))
      services.insert(service);
  return ServicesCompatibles({services.begin(), services.end()}, structure1.GenreDuree);
}

bool TRequetesPrevisionnels::StructuresToutesCompatibles(const std::vector<uint32_t>& AStructures) {
  if (AStructures.size() < 2) return false;
  for (size_t rang = 1; rang < AStructures.size(); ++rang)
    if (!StructuresCompatibles(AStructures.front(), AStructures[rang])) return false;
  return true;
}

bool TRequetesPrevisionnels::StructureAPlusieursServices(uint32_t AStructure) {
  return FTables.StructuresServices.ServicesDeStructure(AStructure).size() > 1;
}

// Hands the question to a query object that lives only for this statement; it is built from tables
// already held here, so this class needs no reference to the lasting one.
bool TRequetesPrevisionnels::StructurePRVDeLien(uint32_t ALien, TypeGenreDureePrev AGenreDuree,
                                                uint32_t& AStructure) {
  return TRequetesRelationMatiereMEF(FTables.Liens, FTables.StructuresPRV, FTables.MEF,
                                     FTables.ArbreLiens)
      .StructureDeLienParCle(ALien, AGenreDuree, AStructure);
}

}  // namespace calvane
