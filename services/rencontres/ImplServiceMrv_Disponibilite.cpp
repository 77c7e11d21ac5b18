/*
 * Stores when teachers, classes, rooms and courses are unavailable or preferred, as rows that tie
 * one article to an inclusive range of places, a set of weeks and a kind. Ajouter and Enlever do
 * the delicate work: they split, trim and merge rows by recursion so that rows of one kind stay
 * disjoint in places, while Creer, CreerSurModele, ModifierPlaces and ModifierDomaine write what
 * they are given. Changes of year, period or frequency pass a function from old weeks to new ones
 * to RecalerSemainesDesLignes, or rebuild the rows from timetable grids. Ajouter and Enlever open
 * no transaction, so the methods that call them from outside wrap them in one. On week sets, the
 * operators +, * and - mean union, intersection and removal.
 */
#include "services/rencontres/ImplServiceMrv_Disponibilite.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/Requetes_CalculDisponibilite.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "timetable/domaines/MrvDomainesPourCalcul.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {

namespace {

// Marked noreturn because callers use it as the last word of a null test: the code after it
// dereferences the pointer without testing again.
[[noreturn]] void RefuserOperationDisponibilite(const char* AOperation) {
  throw EOperationNonApplicable(std::string("Opération non applicable : IServiceDisponibilite.") +
                                AOperation);
}

// The table's initial empty row stands for every article of its kind; 0 for courses and for a
// base that has none.
uint32_t ArticleStandard(TBaseXi& ABase, TypeGenreArticleDispo AGenre) {
  switch (AGenre) {
    case GA_Professeur:
      return TableDeBase<TXiProfesseur>(ABase).ProfesseurVide;
    case GA_Classe:
      return TableDeBase<TXiClasse>(ABase).ClasseBidon();
    case GA_Salle:
      return TableDeBase<TXiSalle>(ABase).SalleVide();
    case GA_Cours:
      break;
  }
  return 0;
}

// Raises the failure an array operation reported.
void LeverSiEchec(const TRef<IResultat>& AResultat) {
  // A null result counts as success, which is what the transaction bodies here return when they
  // reach their end.
  if (AResultat && AResultat->EstErreur()) throw EResultat(AResultat);
}

// Only teachers, classes and rooms carry availability rows.
TypeGenreArticleDispo GenreArticleDeRessource(TypeGenreRessource AGenre) {
  // Throws for other resource kinds instead of returning a default, so a caller cannot write rows
  // under the wrong article kind.
  switch (AGenre) {
    case Professeur:
      return GA_Professeur;
    case TypeGenreRessource::Classe:
      return GA_Classe;
    case Salle:
      return GA_Salle;
    default:
      break;
  }
  throw EArgumentInvalide("Seuls les professeurs, classes et salles portent les indisponibilités");
}

// What a timetable cell becomes in a rebuilt year: its strongest unavailability, or a hard
// one where a course sits without any; priorities alone are no unavailability.
std::optional<TypeGenreDisponibilite> IndisponibiliteDeCellule(TypeSimpleZAVRessource ACellule) {
  // The order of the tests is the ranking. A cell with both the soft and the wish bit gives
  // GD_IndisponibiliteSouple, and the course bit comes last, so a course placed on a wish gives
  // GD_Voeu and not a hard unavailability.
  if (ACellule & kIndisponibiliteDureCellule) return GD_IndisponibiliteDure;
  if (ACellule & kIndisponibiliteSoupleCellule) return GD_IndisponibiliteSouple;
  if (ACellule & kVoeuCellule) return GD_Voeu;
  if (ACellule & kValeurCellule) return GD_IndisponibiliteDure;
  return std::nullopt;
}

// Both ends are inclusive: places 2 to 5 and 5 to 7 overlap, 2 to 4 and 5 to 7 do not. Weeks are
// not looked at, so callers compare them separately.
bool Chevauche(const TypeDisponibilite& ALigne, uint32_t ADebut, uint32_t AFin) {
  return ALigne.PlaceDebut <= AFin && ADebut <= ALigne.PlaceFin;
}

}  // namespace

TXiDisponibilite& TServiceDisponibilite::Disponibilites() const {
  return TableDeBase<TXiDisponibilite>(Base());
}

std::vector<uint32_t> TServiceDisponibilite::Lignes(const TypeArticleDispo& AArticle,
                                                    TypeGenreDisponibilite AGenreDispo) {
  // Returned by value, which lets Ajouter and Enlever create and delete rows of the same article
  // while they walk the list.
  std::vector<uint32_t> lignes;
  for (uint32_t ligne : Disponibilites().DisponibilitesDArticle(AArticle.Genre, AArticle.Numero))
    if (Disponibilites().Donnees(ligne).GenreDisponibilite == AGenreDispo) lignes.push_back(ligne);
  return lignes;
}

void TServiceDisponibilite::CreerLigne(const TypeArticleDispo& AArticle,
                                       TypeGenreDisponibilite AGenreDispo, uint32_t ADebut,
                                       uint32_t AFin, const TypeDomaine& ADomaine) {
  // The new number is dropped: the splitting code has no further use for it.
  uint32_t numero = 0;
  Creer(AArticle.Genre, AArticle.Numero, AGenreDispo, ADebut, AFin, ADomaine, numero);
}

void TServiceDisponibilite::CreerSurModele(TypeDisponibilite& ADisponibilite,
                                           uint32_t& ANumeroCree) {
  ANumeroCree = Disponibilites().Creer(ADisponibilite);
}

void TServiceDisponibilite::Creer(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                                  TypeGenreDisponibilite AGenreDisponibilite, uint32_t APlaceDebut,
                                  uint32_t APlaceFin, const TypeDomaine& ADomaineDisponibilite,
                                  uint32_t& ANumeroCree) {
  // Starts from the table's own blank row so that fields not set below keep the table's defaults.
  // The row is written as given, with no merge into its neighbours; Ajouter is the way in when
  // overlaps must be resolved.
  TypeDisponibilite ligne = Disponibilites().NouvelArticle();
  ligne.GenreArticle = AGenreArticle;
  ligne.NumeroArticle = ANumeroArticle;
  ligne.GenreDisponibilite = AGenreDisponibilite;
  ligne.PlaceDebut = APlaceDebut;
  ligne.PlaceFin = APlaceFin;
  ligne.DomaineDisponibilite = ADomaineDisponibilite;
  ANumeroCree = Disponibilites().Creer(ligne);
}

void TServiceDisponibilite::ModifierPlaces(uint32_t ANumeroDisponibilite, uint32_t APlaceDebut,
                                           uint32_t APlaceFin) {
  // Only the two bounds change. Unlike Ajouter, this neither merges the row with its neighbours
  // nor splits those it now meets.
  ModifierChampService(*this, Disponibilites(), ANumeroDisponibilite,
                       [&](TypeDisponibilite& ALigne) {
                         ALigne.PlaceDebut = APlaceDebut;
                         ALigne.PlaceFin = APlaceFin;
                       });
}

TRef<IResultat> TServiceDisponibilite::ModifierPlacesTableau(
    const std::vector<uint32_t>& ATableauDisponibilites, uint32_t APlaceDebut, uint32_t APlaceFin,
    TypeOptionOperationTableau /*AOption*/) {
  // Whatever the option, a failure goes to the caller.
  return ModifierTableauService(
      ATableauDisponibilites, OOT_AnnulerSiErreur, Disponibilites(),
      [&](uint32_t ALigne) { ModifierPlaces(ALigne, APlaceDebut, APlaceFin); });
}

void TServiceDisponibilite::ModifierDomaine(uint32_t ANumeroDisponibilite,
                                            const TypeDomaine& ADomaine) {
  TypeDisponibilite ligne;
  Disponibilites().LireArticle(ANumeroDisponibilite, ligne);
  // A row without weeks would mean nothing, so empty weeks delete it. Equal weeks write nothing,
  // which spares the table a needless modification.
  if (ADomaine.EstVide()) {
    Supprimer(ANumeroDisponibilite);
  } else if (!(ligne.DomaineDisponibilite == ADomaine)) {
    ligne.DomaineDisponibilite = ADomaine;
    Disponibilites().Modifier(ANumeroDisponibilite, ligne);
  }
}

TRef<IResultat> TServiceDisponibilite::CopierArticle(TypeGenreArticleDispo AGenreArticle,
                                                     uint32_t ANumeroArticleSrc,
                                                     uint32_t ANumeroArticleDest,
                                                     TypeOptionOperationTableau AOption) {
  // The source numbers are copied before the first creation, so rows created during the loop are
  // not copied in turn. The rows already held by the destination stay; a caller that wants a
  // replacement deletes them first, as AffecterStandardsATousLesArticles does.
  const std::vector<uint32_t> sources =
      Disponibilites().DisponibilitesDArticle(AGenreArticle, ANumeroArticleSrc);
  return CreerTableauService(sources, AOption, Disponibilites(), [&](uint32_t ASource) {
    TypeDisponibilite copie = Disponibilites().Donnees(ASource);
    // The number copied from the source is cleared, because the copy is a new row and receives its
    // own from the table.
    copie.Ident = 0;
    copie.NumeroArticle = ANumeroArticleDest;
    uint32_t numero = 0;
    CreerSurModele(copie, numero);
  });
}

void TServiceDisponibilite::AffecterStandardsATousLesArticles(TypeGenreArticleDispo AGenreArticle) {
  // Courses have no standard article to copy from, so they are left alone.
  if (AGenreArticle == GA_Cours) return;
  TXiClientServeur_* articles = nullptr;
  if (auto* base = dynamic_cast<TBaseXiMrv*>(&Base()))
    articles = base->TableDeGenreArticleDispo(AGenreArticle);
  if (!articles) return;
  const uint32_t standard = ArticleStandard(Base(), AGenreArticle);
  // Without the standard row every article would lose its rows for nothing.
  if (!articles->ArticleExiste(standard)) throw EExceptionArticleInexistant(articles, standard);
  // Only teachers have this second special row. For classes and rooms the value is 0, the same
  // number ArticleStandard uses for no article.
  const uint32_t nonDesigne =
      AGenreArticle == GA_Professeur ? TableDeBase<TXiProfesseur>(Base()).ProfesseurNonDesigne : 0;
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t article : articles->ListeNumeros()) {
      // The standard article must be skipped: each article loses its rows before the copy, so
      // treating the standard like the others would empty the source for all those after it.
      if (article == standard || article == nonDesigne || !articles->ArticleExiste(article))
        continue;
      // Deletion comes before the copy, otherwise the old rows would remain beside the standard
      // ones. A failure in either step is turned into an exception, which leaves the loop and the
      // transaction body at once.
      LeverSiEchec(SupprimerTableau(Disponibilites().DisponibilitesDArticle(AGenreArticle, article),
                                    OOT_AnnulerSiErreur));
      LeverSiEchec(CopierArticle(AGenreArticle, standard, article, OOT_AnnulerSiErreur));
    }
    return {};
  });
}

void TServiceDisponibilite::AffecterValeursStandards(
    TypeGenreArticleDispo AGenre, const TTypeDisponibiliteDynArray& ATableauArticles) {
  // Rooms are refused here although ArticleStandard knows their standard row; only teachers and
  // classes can have their standard values replaced this way.
  if (AGenre != GA_Professeur && AGenre != GA_Classe) throw EArgumentInvalide("");
  const uint32_t standard = ArticleStandard(Base(), AGenre);
  // All rows are checked before the transaction starts, so one row of another kind or article
  // makes the call fail with nothing deleted.
  for (const TypeDisponibilite& ligne : ATableauArticles)
    if (ligne.GenreArticle != AGenre || ligne.NumeroArticle != standard || standard == 0)
      throw EArgumentInvalide("");
  EnTransaction([&]() -> TRef<IResultat> {
    // The given rows replace the standard ones completely. An empty array therefore leaves the
    // standard article without rows, and articles that were given the standards earlier are not
    // touched.
    for (const uint32_t ligne : Disponibilites().DisponibilitesDArticle(AGenre, standard))
      Supprimer(ligne);
    // Taken by value because CreerSurModele needs a modifiable row and the caller's array is
    // const.
    for (TypeDisponibilite ligne : ATableauArticles) {
      ligne.Ident = 0;
      uint32_t numero = 0;
      CreerSurModele(ligne, numero);
    }
    return {};
  });
}

// Takes the given weeks out of one kind on a range of places. It handles the first overlapping
// row, calls itself for the parts of the range outside that row, then returns, so the list read at
// the start is never used after rows have changed.
void TServiceDisponibilite::Enlever(const TypeArticleDispo& AArticle,
                                    TypeGenreDisponibilite AGenreDispo, uint32_t ADebut,
                                    uint32_t AFin, const TypeDomaine& ADomaine) {
  if (AFin < ADebut) return;
  for (uint32_t numero : Lignes(AArticle, AGenreDispo)) {
    // A copy, not a reference: the row is modified or deleted below, yet its old bounds and weeks
    // are still needed to rebuild the parts outside the range.
    const TypeDisponibilite ligne = Disponibilites().Donnees(numero);
    if (!Chevauche(ligne, ADebut, AFin)) continue;
    const uint32_t debut = ligne.PlaceDebut;
    const uint32_t fin = ligne.PlaceFin;
    const TypeDomaine reste = ligne.DomaineDisponibilite - ADomaine;
    // Weeks that survive keep the row, trimmed to the shared places. With a row on places 0 to 9
    // and weeks 1 to 4, removing week 2 on places 3 to 5 leaves this row on 3 to 5 with weeks 1, 3
    // and 4, and the lines below recreate 0 to 2 and 6 to 9 with weeks 1 to 4.
    if (!reste.EstVide()) {
      TypeDisponibilite gardee = ligne;
      gardee.PlaceDebut = std::max(ADebut, debut);
      gardee.PlaceFin = std::min(AFin, fin);
      gardee.DomaineDisponibilite = reste;
      Disponibilites().Modifier(numero, gardee);
    } else {
      Supprimer(numero);
    }
    // On the left, either the range sticks out and the search goes on there, or the row sticks out
    // and that part is recreated with its full weeks. The test also keeps the unsigned subtraction
    // from going below zero.
    if (ADebut < debut)
      Enlever(AArticle, AGenreDispo, ADebut, debut - 1, ADomaine);
    else if (debut < ADebut)
      CreerLigne(AArticle, AGenreDispo, debut, ADebut - 1, ligne.DomaineDisponibilite);
    // Same choice on the right. Because AFin is greater than fin here, fin + 1 cannot overflow.
    if (AFin > fin)
      Enlever(AArticle, AGenreDispo, fin + 1, AFin, ADomaine);
    else if (fin > AFin)
      CreerLigne(AArticle, AGenreDispo, AFin + 1, fin, ligne.DomaineDisponibilite);
    return;
  }
}

// Adds weeks of one kind on a range of places, in four steps: clear the kinds it replaces, leave
// out what a stronger row holds, merge with an overlapping row of its own kind, then join a
// touching row. Each step that changes something finishes through recursive calls and returns,
// because the row lists it read are then out of date.
void TServiceDisponibilite::Ajouter(const TypeArticleDispo& AArticle,
                                    TypeGenreDisponibilite AGenreDispo, uint32_t ADebut,
                                    uint32_t AFin, const TypeDomaine& ADomaine) {
  // Ends the recursion for parts that turn out empty, and keeps rows without weeks or places out
  // of the table.
  if (AFin < ADebut || ADomaine.EstVide()) return;
  switch (AGenreDispo) {
    case GD_IndisponibiliteDure:
      // A hard unavailability replaces soft ones and, through the fallthrough, wishes as well; a
      // soft one replaces only wishes. Only the given weeks are cleared, so the older kind stays
      // on its other weeks.
      Enlever(AArticle, GD_IndisponibiliteSouple, ADebut, AFin, ADomaine);
      [[fallthrough]];
    case GD_IndisponibiliteSouple:
      Enlever(AArticle, GD_Voeu, ADebut, AFin, ADomaine);
      break;
    case GD_Priorite1:
      // The two priorities exclude each other on the same places and weeks; the last one added
      // wins.
      Enlever(AArticle, GD_Priorite2, ADebut, AFin, ADomaine);
      break;
    case GD_Priorite2:
      Enlever(AArticle, GD_Priorite1, ADebut, AFin, ADomaine);
      break;
    default:
      break;
  }
  // For GD_IndisponibiliteDure the blocking kind is the kind itself, so adding it over an existing
  // hard row writes only the places and weeks that row does not yet cover.
  const TypeGenreDisponibilite bloquant =
      AGenreDispo == GD_Voeu ? GD_IndisponibiliteSouple : GD_IndisponibiliteDure;
  for (uint32_t numero : Lignes(AArticle, bloquant)) {
    const TypeDisponibilite ligne = Disponibilites().Donnees(numero);
    // Rows that share places but no weeks do not block, since both can stand side by side.
    if (!Chevauche(ligne, ADebut, AFin) || ligne.DomaineDisponibilite.EstDisjoint(ADomaine))
      continue;
    // The places before and after the blocking row receive all the weeks. If that row covers 4 to
    // 5 and the range is 2 to 7, the calls are for 2 to 3 and 6 to 7.
    if (ADebut < ligne.PlaceDebut)
      Ajouter(AArticle, AGenreDispo, ADebut, ligne.PlaceDebut - 1, ADomaine);
    if (ligne.PlaceFin < AFin) Ajouter(AArticle, AGenreDispo, ligne.PlaceFin + 1, AFin, ADomaine);
    const TypeDomaine horsBloquant = ADomaine - ligne.DomaineDisponibilite;
    // The blocked places can still take the weeks the blocking row leaves free. The recursion ends
    // because the weeks are not disjoint, so each such call has fewer weeks than the one before.
    if (!horsBloquant.EstVide()) Ajouter(AArticle, AGenreDispo, ADebut, AFin, horsBloquant);
    return;
  }
  // Read only now, because the calls to Enlever above and the blocking step have had their effect.
  // The same list serves both loops below, which works because neither changes a row without
  // returning.
  const std::vector<uint32_t> lignes = Lignes(AArticle, AGenreDispo);
  for (uint32_t numero : lignes) {
    // The copy outlives the deletion below, and semaines refers into it, so the old weeks stay
    // readable for the recursive calls.
    const TypeDisponibilite ligne = Disponibilites().Donnees(numero);
    if (!Chevauche(ligne, ADebut, AFin)) continue;
    const uint32_t debut = ligne.PlaceDebut;
    const uint32_t fin = ligne.PlaceFin;
    const TypeDomaine& semaines = ligne.DomaineDisponibilite;
    // With equal weeks the two ranges fuse: a row on 2 to 5 and an addition on 4 to 7 become 2 to
    // 7. The result goes through Ajouter again because the wider range may meet further rows. If
    // the row already covers the range, nothing is written.
    if (semaines == ADomaine) {
      const uint32_t premier = std::min(ADebut, debut);
      const uint32_t dernier = std::max(AFin, fin);
      if (premier != debut || dernier != fin) {
        Supprimer(numero);
        Ajouter(AArticle, AGenreDispo, premier, dernier, ADomaine);
      }
      return;
    }
    // With different weeks the row is cut into up to three parts. A row on 2 to 5 with weeks A and
    // an addition on 4 to 7 with weeks B give 4 to 5 with A and B, 2 to 3 with A, and 6 to 7 with
    // B. The row goes first, otherwise the recursive calls would find it again.
    Supprimer(numero);
    Ajouter(AArticle, AGenreDispo, std::max(ADebut, debut), std::min(AFin, fin),
            semaines + ADomaine);
    if (ADebut < debut)
      Ajouter(AArticle, AGenreDispo, ADebut, debut - 1, ADomaine);
    else if (debut < ADebut)
      Ajouter(AArticle, AGenreDispo, debut, ADebut - 1, semaines);
    if (AFin > fin)
      Ajouter(AArticle, AGenreDispo, fin + 1, AFin, ADomaine);
    else if (fin > AFin)
      Ajouter(AArticle, AGenreDispo, AFin + 1, fin, semaines);
    return;
  }
  // No row of this kind overlaps any more, so what is left is to join a row with the same weeks
  // that ends just before the range or starts just after it: 2 to 3 and 4 to 6 become one row on 2
  // to 6.
  for (uint32_t numero : lignes) {
    const TypeDisponibilite ligne = Disponibilites().Donnees(numero);
    if (!(ligne.DomaineDisponibilite == ADomaine)) continue;
    // Widened to 64 bits so that the highest 32-bit place plus one does not wrap to 0 and look
    // adjacent to place 0.
    if (uint64_t{AFin} + 1 != ligne.PlaceDebut && uint64_t{ligne.PlaceFin} + 1 != ADebut) continue;
    Supprimer(numero);
    // Calls Ajouter rather than creating the row, since the joined range may now touch another row
    // on its other side.
    Ajouter(AArticle, AGenreDispo, std::min(ADebut, ligne.PlaceDebut),
            std::max(AFin, ligne.PlaceFin), ADomaine);
    return;
  }
  CreerLigne(AArticle, AGenreDispo, ADebut, AFin, ADomaine);
}

void TServiceDisponibilite::EnleverArticleNumero(TypeGenreArticleDispo AGenreArticle,
                                                 uint32_t ANumeroArticle,
                                                 TypeGenreDisponibilite AGenreDispo,
                                                 uint32_t ADebut, uint32_t AFin,
                                                 const TypeDomaine& ADomaine) {
  // One call can delete, trim and create several rows, so the whole recursion runs inside a single
  // transaction.
  EnTransaction([&]() -> TRef<IResultat> {
    Enlever({AGenreArticle, ANumeroArticle}, AGenreDispo, ADebut, AFin, ADomaine);
    return {};
  });
}

void TServiceDisponibilite::AjouterArticleNumero(TypeGenreArticleDispo AGenreArticle,
                                                 uint32_t ANumeroArticle,
                                                 TypeGenreDisponibilite AGenreDispo,
                                                 uint32_t ADebut, uint32_t AFin,
                                                 const TypeDomaine& ADomaine) {
  EnTransaction([&]() -> TRef<IResultat> {
    Ajouter({AGenreArticle, ANumeroArticle}, AGenreDispo, ADebut, AFin, ADomaine);
    return {};
  });
}

void TServiceDisponibilite::MAJDisposRessourcesSurChangementAnneeScolaire(
    bool AConserverPeriodes, const TypeDomaine& ADomaineReference1,
    const TypeDomaine& ADomaineReference2, int32_t ADerniereSemaine,
    int32_t AAncienneDerniereSemaine, const TypeDomainesFrequences& ADomaineFrequences) {
  if (!AConserverPeriodes) {
    ReconstruireDisponibilitesDepuisEmploisDuTemps(ADomaineReference1 + ADomaineReference2,
                                                   ADomaineFrequences);
    return;
  }
  // A negative last week becomes 0, for which jusqua gives an empty set; all rows other than
  // course rows then lose their weeks if the old year had any.
  const int32_t derniere = std::max(ADerniereSemaine, 0);
  const auto jusqua = [](int32_t ASemaine) {
    TypeDomaine semaines;
    if (ASemaine >= 1) semaines.AjouterIntervalle(1, ASemaine);
    return semaines;
  };
  RecalerSemainesDesLignes([&](const TypeDomaine& ASemaines) {
    // A shorter year only cuts the weeks past its end. An equal or longer one goes through the
    // extension below, which adds nothing when both ends are the same.
    if (derniere < AAncienneDerniereSemaine) return ASemaines * jusqua(derniere);
    TypeDomaine nouvelles = ASemaines * jusqua(AAncienneDerniereSemaine);
    // A row that held the last week of a frequency goes on with that frequency's new weeks.
    for (const int32_t frequence : {1, 2}) {
      // Example with the old year ending in week 40, the new one in 43 and frequency 1 on odd
      // weeks: the last old week of that frequency is 39, so a row that holds 39 gains 41 and 43,
      // and a row without it gains nothing from frequency 1.
      const TypeDomaine avant = ADomaineFrequences[frequence] * jusqua(AAncienneDerniereSemaine);
      if (avant.EstVide() || !ASemaines.Contient(avant.DerniereSemaine())) continue;
      nouvelles = nouvelles + ((ADomaineFrequences[frequence] * jusqua(derniere)) -
                               jusqua(AAncienneDerniereSemaine));
    }
    return nouvelles;
  });
}

void TServiceDisponibilite::MAJDisposRessourcesSurModifAnneeScolaireEnCours(
    int32_t ADecalage, const TypeDomaine& ANouvellesSemainesFeriees,
    const TypeDomainesFrequences& AAncienDomainesFrequences) {
  // The weeks are split by the old frequencies, shifted apart and joined again. Weeks of a row
  // that belong to neither old frequency are not handed to the shift.
  RecalerSemainesDesLignes([&](const TypeDomaine& ASemaines) {
    TypeDomaine semainesA;
    TypeDomaine semainesB;
    TRequetesDomaines::DecalerDomainesFrequences(
        ADecalage, ANouvellesSemainesFeriees, ASemaines * AAncienDomainesFrequences[1],
        ASemaines * AAncienDomainesFrequences[2], semainesA, semainesB);
    return semainesA + semainesB;
  });
}

void TServiceDisponibilite::MAJDomainesDisposRessourcesSurModificationPeriode(
    uint32_t, bool AOnDeplaceVersLaDroite, uint32_t ASemainedepart, uint32_t AOffset) {
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
  const int32_t depart = static_cast<int32_t>(ASemainedepart);
  const int32_t decalage = static_cast<int32_t>(AOffset);
  // The weeks that change sides. With a start of 10 and an offset of 3, a move to the right takes
  // weeks 10 to 13 and a move to the left takes 7 to 9. The bounds are held within 1 and 55, and a
  // move to the left from week 1 takes none.
  TypeDomaine deplacees;
  if (AOnDeplaceVersLaDroite)
    deplacees.AjouterIntervalle(depart, std::min(depart + decalage, 55));
  else if (depart - 1 >= 1)
    deplacees.AjouterIntervalle(std::max(depart - decalage, 1), depart - 1);
  // For each frequency, the week whose row's presence says whether the moved weeks stay.
  struct TFrequence {
    TypeDomaine Semaines;
    // Stays 0 when the search finds no week of the frequency; the rows then lose the moved weeks
    // of that frequency.
    int32_t Reference = 0;
  };
  std::vector<TFrequence> frequences;
  for (const int32_t frequence : {1, 2}) {
    TFrequence f{annee.GetDomaineFrequence(frequence), 0};
    // The reference is taken on the side the weeks now join: the nearest earlier week of the
    // frequency for a move to the right, the first one from the start onwards for a move to the
    // left.
    if (AOnDeplaceVersLaDroite) {
      for (int32_t semaine = depart - 1; semaine >= 1 && f.Reference == 0; --semaine)
        if (f.Semaines.Contient(semaine)) f.Reference = semaine;
    } else {
      for (int32_t semaine = std::max(depart, 1); semaine <= 55 && f.Reference == 0; ++semaine)
        if (f.Semaines.Contient(semaine)) f.Reference = semaine;
    }
    frequences.push_back(f);
  }
  RecalerSemainesDesLignes([&](const TypeDomaine& ASemaines) {
    // The moved weeks are removed first and given back per frequency. If frequency 1 holds even
    // weeks and weeks 10 to 13 move right, its reference is 8: a row with week 8 ends up with 10
    // and 12, a row without it loses them.
    TypeDomaine nouvelles = ASemaines - deplacees;
    for (const TFrequence& f : frequences)
      if (f.Reference != 0 && ASemaines.Contient(f.Reference))
        nouvelles = nouvelles + deplacees * f.Semaines;
    return nouvelles;
  });
}

void TServiceDisponibilite::ReconstruireDisponibilitesDepuisEmploisDuTemps(
    const TypeDomaine& AReferences, const TypeDomainesFrequences& ADomaineFrequences) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  auto* calcul = base ? base->Requetes<TRequetesCalculDisponibilite>() : nullptr;
  // Without the calculation object nothing is deleted, so the existing rows stay as they are.
  if (!calcul) return;
  const TypeDomaine semaines = AReferences * TDomainesPourCalcul::DomaineCalculateurDeBase(*base);
  EnTransaction([&]() -> TRef<IResultat> {
    for (const TypeGenreRessource genre : {Professeur, TypeGenreRessource::Classe, Salle}) {
      const TypeGenreArticleDispo genreArticle = GenreArticleDeRessource(genre);
      TXiClientServeur_* articles = base->TableDeGenreArticleDispo(genreArticle);
      if (!articles) continue;
      for (const uint32_t article : articles->ListeNumeros()) {
        if (!articles->ArticleExiste(article)) continue;
        TypeGrillesDisponibilite grilles;
        // The grids are computed while the article's old rows still stand; after the deletion that
        // follows they are the only source for the new rows.
        calcul->CalculerGrilles(TypeDateEffet{}, genre, article, false, semaines, false, grilles);
        SupprimerTableau(Disponibilites().DisponibilitesDArticle(genreArticle, article),
                         OOT_ContinuerSiErreur);
        const std::pair<const TypeZAVRessource*, const TypeDomaine*> demis[] = {
            {&grilles.SemaineA, &ADomaineFrequences[1]},
            {&grilles.SemaineB, &ADomaineFrequences[2]}};
        for (const auto& [grille, frequence] : demis) {
          // A frequency without weeks would give rows without weeks, so its grid is not read.
          if (frequence->EstVide()) continue;
          uint32_t place = 0;
          while (place < grille->size()) {
            const std::optional<TypeGenreDisponibilite> genreDispo =
                IndisponibiliteDeCellule((*grille)[place]);
            uint32_t fin = place;
            // Extends the run while the next cell gives the same kind. Cells hard, hard, none,
            // wish give a hard row on 0 to 1 and a wish on 3; the run without a kind is stepped
            // over.
            while (fin + 1 < grille->size() &&
                   IndisponibiliteDeCellule((*grille)[fin + 1]) == genreDispo)
              ++fin;
            if (genreDispo)
              Ajouter({genreArticle, article}, *genreDispo, place, fin, *frequence);
            place = fin + 1;
          }
        }
      }
    }
    return {};
  });
}

// Applies one function from old weeks to new ones to each row that does not belong to a course, in
// one transaction. Places and kind stay; a row left without weeks is deleted, and one whose weeks
// do not change is not written.
void TServiceDisponibilite::RecalerSemainesDesLignes(
    const std::function<TypeDomaine(const TypeDomaine&)>& ANouvellesSemaines) {
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t numero : Disponibilites().ListeNumeros()) {
      if (!Disponibilites().ArticleExiste(numero)) continue;
      TypeDisponibilite ligne = Disponibilites().Donnees(numero);
      // Course rows follow their course's weeks.
      if (ligne.GenreArticle == GA_Cours) continue;
      const TypeDomaine nouvelles = ANouvellesSemaines(ligne.DomaineDisponibilite);
      if (nouvelles.EstVide()) {
        Supprimer(numero);
      } else if (!(nouvelles == ligne.DomaineDisponibilite)) {
        ligne.DomaineDisponibilite = nouvelles;
        Disponibilites().Modifier(numero, ligne);
      }
    }
    return {};
  });
}

void TServiceDisponibilite::MettreAJourIndisponibilitesSurChangementDomainesFrequences(
    const TypeDomainesFrequences& AAncienDomainesFrequences,
    const TypeDomainesFrequences& ANouveauDomainesFrequences) {
  // The year cut where a run of a calendar period starts.
  std::vector<int32_t> coupures;
  // Without a period table there are no cuts, and the year is handled as the single piece 1 to 52.
  if (auto* periodes = TableDeBaseSiPresente<TXiPeriodeCalendrier>(Base()))
    for (const uint32_t periode : periodes->ListeNumeros()) {
      if (!periodes->ArticleExiste(periode)) continue;
      for (const TypeDomaine& suite : EnIntervalles(periodes->Donnees(periode).DomainePeriode))
        if (suite.PremiereSemaine() > 1 && suite.PremiereSemaine() <= 52)
          coupures.push_back(suite.PremiereSemaine());
    }
  std::sort(coupures.begin(), coupures.end());
  // Two periods can start in the same week. A repeated cut would ask for an interval that ends
  // before it starts, so duplicates go, and the sort is needed for that and for the walk below.
  coupures.erase(std::unique(coupures.begin(), coupures.end()), coupures.end());
  std::vector<TypeDomaine> morceaux;
  int32_t debut = 1;
  // Each cut closes the piece before it: cuts at 10 and 30 give 1 to 9, 10 to 29 and, after the
  // loop, 30 to 52.
  for (const int32_t coupure : coupures) {
    TypeDomaine morceau;
    morceau.AjouterIntervalle(debut, coupure - 1);
    morceaux.push_back(morceau);
    debut = coupure;
  }
  TypeDomaine dernier;
  dernier.AjouterIntervalle(debut, 52);
  morceaux.push_back(dernier);
  RecalerSemainesDesLignes([&](const TypeDomaine& ASemaines) {
    TypeDomaine nouvelles;
    for (const TypeDomaine& morceau : morceaux) {
      // A piece the row does not touch gives it no weeks, whatever the new frequencies are.
      if ((morceau * ASemaines).EstVide()) continue;
      // A frequency held whole in the piece is held whole under its new weeks.
      for (const int32_t frequence : {1, 2})
        if ((AAncienDomainesFrequences[frequence] * morceau - ASemaines).EstVide())
          nouvelles = nouvelles + ANouveauDomainesFrequences[frequence] * morceau;
    }
    return nouvelles;
  });
}

void TServiceDisponibilite::Supprimer(uint32_t ANumeroDisponibilite) {
  // The table's own deletion is called nowhere else in this service, so this check comes before
  // each deletion made through it.
  Disponibilites().VerifierArticleExiste(ANumeroDisponibilite, false);
  Disponibilites().Supprimer(ANumeroDisponibilite);
}

TRef<IResultat> TServiceDisponibilite::SupprimerTableau(
    const std::vector<uint32_t>& ATableauDisponibilites, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauDisponibilites, AOption, Disponibilites(),
                                 [&](uint32_t ALigne) { Supprimer(ALigne); });
}

TRef<IResultat> TServiceDisponibilite::SupprimerAvantSuppressionPeriode(
    uint32_t ANumeroCalendrier) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  auto* domaines = base ? base->Requetes<TRequetesDomaines>() : nullptr;
  if (!domaines) RefuserOperationDisponibilite("SupprimerAvantSuppressionPeriode");
  TypeDomaine fermees;
  domaines->DomaineSemainesFermees(fermees);
  // The open weeks of the school year, used below as the measure of a period or row that covers
  // the whole year.
  const TypeDomaine gardees =
      ParametresDeBase<TParametresAnnee>(Base()).GetDomaineAnneeScolaire() - fermees;
  auto& calendriers = TableDeBase<TXiCalendrier>(Base());
  auto& periodes = TableDeBase<TXiPeriodeCalendrier>(Base());
  auto& liens = TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(Base());
  // The weeks of the periods that leave (P) and of the other calendars' periods (O), those
  // covering the whole year aside.
  std::vector<TypeDomaine> partantes, autres;
  int32_t nombreCalendriers = 0;
  for (const uint32_t calendrier : calendriers.ListeNumeros()) {
    if (!calendriers.ArticleExiste(calendrier)) continue;
    ++nombreCalendriers;
    for (const uint32_t periode : liens.PeriodesDeCalendrier(calendrier, 2)) {
      if (!periodes.ArticleExiste(periode)) continue;
      const TypeDomaine semaines = periodes.Donnees(periode).DomainePeriode;
      // A period that covers all open weeks says nothing about a division of the year, so it
      // belongs to neither list. Closed weeks are taken out of the others to make them comparable
      // with the rows.
      if ((gardees - semaines).EstVide()) continue;
      (calendrier == ANumeroCalendrier ? partantes : autres).push_back(semaines - fermees);
    }
  }
  const auto contient = [](const std::vector<TypeDomaine>& AListe, const TypeDomaine& ASemaines) {
    return std::find(AListe.begin(), AListe.end(), ASemaines) != AListe.end();
  };
  // Joins the periods that share at least one week with the set. A set equal to this union is made
  // up entirely of whole periods from the list.
  const auto reunionQuiRencontre = [](const std::vector<TypeDomaine>& AListe,
                                      const TypeDomaine& ASemaines) {
    TypeDomaine reunion;
    for (const TypeDomaine& semaines : AListe)
      if (!semaines.EstDisjoint(ASemaines)) reunion = reunion + semaines;
    return reunion;
  };
  // Numbers are collected and deleted after the loop, so the table keeps its rows while it is
  // being walked.
  std::vector<uint32_t> aSupprimer;
  for (const uint32_t numero : Disponibilites().ListeNumeros()) {
    if (!Disponibilites().ArticleExiste(numero)) continue;
    TypeDisponibilite ligne = Disponibilites().Donnees(numero);
    const TypeDomaine semaines = ligne.DomaineDisponibilite;
    if (semaines == gardees) continue;
    // With a single calendar there is no other period to attach a row to, so all rows but the
    // whole-year ones go.
    if (nombreCalendriers <= 1) {
      aSupprimer.push_back(numero);
      continue;
    }
    // The remaining calendars are tested first: a row that matches both one of their periods and a
    // leaving one is kept.
    if (contient(autres, semaines) || semaines == reunionQuiRencontre(autres, semaines)) continue;
    if (contient(partantes, semaines) || semaines == reunionQuiRencontre(partantes, semaines)) {
      aSupprimer.push_back(numero);
      continue;
    }
    // A mixed row is left. Only leaving periods held whole can be taken out of it; a row that
    // holds none is deleted.
    std::vector<TypeDomaine> incluses;
    TypeDomaine reunionIncluses;
    for (const TypeDomaine& partante : partantes)
      if ((partante - semaines).EstVide()) {
        incluses.push_back(partante);
        reunionIncluses = reunionIncluses + partante;
      }
    if (incluses.empty()) {
      aSupprimer.push_back(numero);
      continue;
    }
    // The remaining calendars' periods that touch the rest of the row. A leaving period that
    // overlaps them is kept, since taking it out would cut into a period still in use.
    const TypeDomaine genees = reunionQuiRencontre(autres, semaines - reunionIncluses);
    TypeDomaine retirees;
    for (const TypeDomaine& incluse : incluses)
      if (incluse.EstDisjoint(genees)) retirees = retirees + incluse;
    // A row on weeks 1 to 20 with a leaving period 1 to 10 and another calendar's 11 to 20 shrinks
    // to 11 to 20. If the other period were 8 to 20, it would overlap 1 to 10 and the row would
    // stay whole.
    const TypeDomaine restantes = semaines - retirees;
    if (restantes == semaines) continue;
    if (restantes.EstVide()) {
      aSupprimer.push_back(numero);
      continue;
    }
    ligne.DomaineDisponibilite = restantes;
    Disponibilites().Modifier(numero, ligne);
  }
  return SupprimerTableau(aSupprimer, OOT_ContinuerSiErreur);
}

void TServiceDisponibilite::AjouterArticleNumeroSaufSurCours(TypeGenreArticleDispo AGenreArticle,
                                                             uint32_t ANumeroArticle,
                                                             TypeGenreDisponibilite AGenreDispo,
                                                             uint32_t ADebut, uint32_t AFin,
                                                             const TypeDomaine& ADomaine,
                                                             bool ASelonZavActualisee) {
  EnTransaction([&]() -> TRef<IResultat> {
    // Everything is added first and then cut back place by place. For kinds other than the two
    // priorities the work ends here, with the same result as AjouterArticleNumero.
    Ajouter({AGenreArticle, ANumeroArticle}, AGenreDispo, ADebut, AFin, ADomaine);
    if (AGenreDispo != GD_Priorite1 && AGenreDispo != GD_Priorite2) return {};
    // A teacher is no substitute where he teaches or on a free half-day.
    auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
    auto* calcul = base ? base->Requetes<TRequetesCalculDisponibilite>() : nullptr;
    auto* places = base ? base->Requetes<TRequetesPlaces>() : nullptr;
    // Without these objects the priority stays on the full range as just added.
    if (!calcul || !places) return {};
    TypeGrillesDisponibilite grilles;
    calcul->AllouerGrilles(grilles);
    calcul->CalculerGrilles(TypeDateEffet{}, Professeur, ANumeroArticle, true, ADomaine,
                            ASelonZavActualisee, grilles);
    const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
    const TypeDomaine semainesA = ADomaine * annee.GetDomaineFrequence(1);
    const TypeDomaine semainesB = ADomaine * annee.GetDomaineFrequence(2);
    const TypeArticleDispo professeur{GA_Professeur, ANumeroArticle};
    const auto occupee = [](const TypeZAVRessource& AGrille, uint32_t APlace) {
      // A place past the end of the grid counts as free.
      return APlace < AGrille.size() && (AGrille[APlace] & kValeurCellule) != 0;
    };
    // Becomes true once at least one place keeps a week of either frequency; only then is the
    // teacher marked as a possible substitute below.
    bool gardee = false;
    for (uint32_t place = ADebut; place <= AFin; ++place) {
      // On a free half-day the priority goes for all the weeks, and the place does not count as
      // kept.
      if (places->PlaceSemaineEnDemiJourneeLibre(place)) {
        Enlever(professeur, AGenreDispo, place, place, ADomaine);
        continue;
      }
      TypeDomaine enlevees;
      // The grids are per frequency, so a course in one of them removes only that frequency's
      // weeks. With weeks 1 to 4, odd ones in frequency 1, and a course only in SemaineA, weeks 1
      // and 3 go while 2 and 4 keep the priority.
      if (!semainesA.EstVide() && occupee(grilles.SemaineA, place)) enlevees = enlevees + semainesA;
      if (!semainesB.EstVide() && occupee(grilles.SemaineB, place)) enlevees = enlevees + semainesB;
      if (!enlevees.EstVide()) Enlever(professeur, AGenreDispo, place, place, enlevees);
      if (!((semainesA + semainesB) - enlevees).EstVide()) gardee = true;
    }
    auto& professeurs = TableDeBase<TXiProfesseur>(Base());
    // The flag is only ever set here, never cleared, and the teacher service is not called when it
    // is already true.
    if (gardee && professeurs.ArticleExiste(ANumeroArticle) &&
        !professeurs.Donnees(ANumeroArticle).RemplacantPotentiel)
      ServiceDe<IServiceProfesseur>(*this)->ModifierRemplacantPotentiel(ANumeroArticle, true);
    return {};
  });
}

// Ties method parameters that carry row numbers or whole rows to the table they refer to. Methods
// and parameters are named by strings, so a rename in the interface must be repeated here.
void TServiceDisponibilite::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceDisponibilite>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* lignes = &Disponibilites();
  DeclarerArticleService(description, "CreerSurModele", "ADisponibilite", RuzBase(), lignes);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), lignes);
  for (const char* methode : {"ModifierPlaces", "ModifierDomaine", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDisponibilite", RuzBase(), lignes);
  // The Elements suffix points at the entries of the array parameter rather than at the parameter
  // itself.
  for (const char* methode : {"ModifierPlacesTableau", "SupprimerTableau"})
    DeclarerNumeroArticleService(description, methode, "ATableauDisponibilites.Elements", RuzBase(),
                                 lignes);
  DeclarerArticleService(description, "AffecterValeursStandards", "ATableauArticles.Elements",
                         RuzBase(), lignes);
  const TXiClientServeur_* calendriers = &TableDeBase<TXiCalendrier>(Base());
  for (const char* methode :
       {"MAJDomainesDisposRessourcesSurModificationPeriode", "SupprimerAvantSuppressionPeriode"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCalendrier", RuzBase(), calendriers);
  // An article's number travels in the table of its kind.
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  if (!base) return;
  std::vector<TRuzXiClientServeur_*> tables;
  // One table per article kind, in the order of the enumeration and with courses included, so that
  // the position in the vector follows the kind given by AGenreArticle.
  for (int64_t genre = GA_Professeur; genre <= GA_Cours; ++genre)
    tables.push_back(TableStockeeService(RuzBase(), base->TableDeGenreArticleDispo(genre)));
  for (const char* methode : {"Creer", "EnleverArticleNumero", "AjouterArticleNumero",
                              "AjouterArticleNumeroSaufSurCours"})
    DeclarerSerialisateurNumeroEtGenreArticle(description, methode, "ANumeroArticle", tables,
                                              "AGenreArticle");
  for (const char* parametre : {"ANumeroArticleSrc", "ANumeroArticleDest"})
    DeclarerSerialisateurNumeroEtGenreArticle(description, "CopierArticle", parametre, tables,
                                              "AGenreArticle");
}

}  // namespace calvane
