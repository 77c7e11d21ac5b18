/*
 * Answers the questions that printing asks of a school base: what a resource is called, which
 * resources make up its timetable, whether that timetable has changed, and how periods and days
 * fall in the year. The functions take the base as a parameter and read its tables and request
 * objects at each call. A request object may be null, in which case its contribution is skipped or
 * the answer is empty or false. RessourcesComposantEmploi handles most resources itself and hands
 * a pupil to a helper, because a pupil's classes, parts and groups depend on the weeks asked for.
 */
#include "web/impression/UtilitaireMrv_ImpressionCommun.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/objet/ProduitsQuelm.h"
#include "printing/ical/DatesIcal.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/moyennes/Eleve.h"
#include "schooldata/ressources/Requetes_ModificationRessource.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/RequetesVisu_Responsable.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "shared/application/InformationApplication.h"

namespace calvane {

using GIC = TypeGenreRessourceImp;

// The separator is written only together with a birth date, so a pupil without one gets the bare
// name as key, with nothing trailing.
std::string TCleUnique::StrEleve(TBaseXi& ABase, uint32_t ANumeroEleve,
                                 std::string_view ASeparateur) {
  std::string cle = TEleve::StrNom(ABase, ANumeroEleve, MNP_Nom_PremierPrenomFormatte);
  const std::string naissance = TEleve::StrDateNaissance(ABase, ANumeroEleve);
  if (!naissance.empty()) cle.append(ASeparateur).append(naissance);
  return cle;
}

std::string LibelleAnneeScolaire(TBaseXi& ABase) {
  const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  int32_t debut = 0, fin = 0, mois = 0, jour = 0;
  // Only the years are kept; month and day are scratch variables that the second call overwrites.
  DecoderDate(annee.GetPremiereDate(), debut, mois, jour);
  DecoderDate(annee.GetDerniereDate(), fin, mois, jour);
  std::string texte = "Année scolaire : " + std::to_string(debut);
  // A year running from 2023 to 2024 gives 2023/2024, while one that starts and ends in 2023 gives
  // 2023 alone.
  if (fin != debut) texte += "/" + std::to_string(fin);
  return texte;
}

// Not reversible: a pupil becomes Classe, which GenreImpDeGenreRessource turns back into
// ClasseImp. Any genre not listed, such as staff or parents, falls to Professeur.
TypeGenreRessource GenreRessourceDeGenreImp(TypeGenreRessourceImp AGenre) {
  switch (AGenre) {
    case GIC::GroupeImp:
      return Groupe;
    case GIC::ClasseImp:
    case GIC::EleveImp:
      return Classe;
    case GIC::PartieImp:
      return PartieDivision;
    case GIC::SalleImp:
      return Salle;
    default:
      return Professeur;
  }
}

TypeGenreRessourceImp GenreImpDeGenreRessource(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case Groupe:
      return GIC::GroupeImp;
    case Classe:
      return GIC::ClasseImp;
    case PartieDivision:
      return GIC::PartieImp;
    case Salle:
      return GIC::SalleImp;
    default:
      return GIC::ProfesseurImp;
  }
}

namespace {

std::vector<TypeRessourceImp> RessourcesComposantEmploiEleve(TBaseXiMrv& ABase, uint32_t AEleve,
                                                             TypeOptionsFiltreCours AFiltre,
                                                             const TypeDomaine& ADomaine) {
  std::vector<TypeRessourceImp> liste;
  auto* eleves = ABase.Requetes<TRequetesEleve>();
  // An empty domain has no first or last week from which to take dates, so it is turned away
  // before they are computed.
  if (eleves == nullptr || ADomaine.EstVide()) return liste;
  const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  const TDateTime debut = annee.DateDebutSemaine(ADomaine.PremiereSemaine());
  // Adding 6 to the first day of the last week reaches its seventh day, so a domain of one week
  // starting on day D covers D to D + 6.
  const TDateTime fin = annee.DateDebutSemaine(ADomaine.DerniereSemaine()) + 6;
  const auto ajouter = [&liste](const std::set<uint32_t>& ANumeros, TypeGenreRessourceImp AGenre) {
    for (uint32_t numero : ANumeros) {
      if (numero == 0) continue;
      TypeRessourceImp ressource;
      ressource.Init(numero, AGenre);
      liste.push_back(ressource);
    }
  };
  const TypeEnsembleCardinal classesDEleve = eleves->ClassesDEleve(AEleve, debut, fin);
  const std::set<uint32_t> classes(classesDEleve.begin(), classesDEleve.end());
  // The parts of a partition of his classes: a course of one of them may be his.
  auto& tableParties = TableDeBase<TXiPartieDeClasse>(ABase);
  // A set, because a part may come both from the class and from the pupil's own parts and must be
  // listed once.
  std::set<uint32_t> parties;
  for (uint32_t classe : classes)
    for (uint32_t partie : tableParties.NumerosPartiesDeClasse(classe))
      if (tableParties.Donnees(partie).NumeroPartition != 0) parties.insert(partie);
  // His own parts are added whether or not they belong to a partition; the test above applies only
  // to parts found through the class.
  for (uint32_t partie : eleves->PartiesDEleve(AEleve, 0, debut, fin)) parties.insert(partie);
  std::set<uint32_t> groupes;
  // Groups depend on the filter, whereas classes and parts are listed for a pupil whatever the
  // filter says.
  if ((AFiltre & Filtre(impAvecGroupePourClasse)) != 0)
    for (uint32_t groupe : eleves->GroupesDEleve(AEleve, 0, debut, fin)) groupes.insert(groupe);
  // No search for repeats is needed here: each set holds a number once, and the three calls use
  // different genres. The list comes out as classes, parts, then groups, each by ascending number.
  ajouter(classes, GIC::ClasseImp);
  ajouter(parties, GIC::PartieImp);
  ajouter(groupes, GIC::GroupeImp);
  return liste;
}

}  // namespace

std::vector<TypeRessourceImp> RessourcesComposantEmploi(TBaseXiMrv& ABase,
                                                        const TypeRessourceImp& ARessource,
                                                        TypeOptionsFiltreCours AFiltre,
                                                        const TypeDateEffet& ADates,
                                                        const TypeDomaine& ADomaine) {
  std::vector<TypeRessourceImp> liste;
  // Drops number 0 and anything already listed, so the cases below can add freely, and the order
  // of first addition is kept.
  const auto ajouter = [&liste](TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeRessourceImp ressource;
    ressource.Init(ANumero, GenreImpDeGenreRessource(AGenre));
    if (ANumero != 0 && std::find(liste.begin(), liste.end(), ressource) == liste.end())
      liste.push_back(ressource);
  };
  const auto avec = [AFiltre](TypeOptionFiltreCours AOption) {
    return (AFiltre & Filtre(AOption)) != 0;
  };
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(ABase);
  auto& parties = TableDeBase<TXiPartieDeClasse>(ABase);
  const uint32_t numero = ARessource.Numero;
  switch (ARessource.Genre) {
    case GIC::ProfesseurImp:
      ajouter(Professeur, numero);
      break;
    case GIC::GroupeImp:
      ajouter(Groupe, numero);
      if (avec(impAvecComposantePourGroupe))
        for (uint32_t relation : composantes.RelationsDeGroupe(numero)) {
          const TypeRelationGroupeComposante& ligne = composantes.Donnees(relation);
          // A component carries its own genre, so one group can add resources of several genres to
          // the same list.
          ajouter(ligne.GenreComposante, ligne.NumeroComposante);
        }
      break;
    case GIC::ClasseImp:
      // Unlike a group, part or room, the class itself is subject to the filter: with
      // impAvecGroupePourClasse alone, the list holds its groups but not the class.
      if (avec(impAvecClassePourClasse)) ajouter(Classe, numero);
      if (avec(impAvecGroupePourClasse))
        for (uint32_t relation : composantes.RelationsDeComposante(Classe, numero))
          ajouter(Groupe, composantes.Donnees(relation).NumeroGroupe);
      if (avec(impAvecPartiePourClasse))
        for (uint32_t partie : parties.NumerosPartiesDeClasse(numero))
          ajouter(PartieDivision, partie);
      break;
    case GIC::PartieImp:
      ajouter(PartieDivision, numero);
      // The only use of ADates: linked parts are looked up for these dates, while the other cases
      // ignore them.
      if (avec(impAvecPartiePourPartie))
        if (auto* ressources = ABase.Requetes<TRequetesRessource>())
          for (uint32_t liee : ressources->PartiesLiees(ADates, numero))
            ajouter(PartieDivision, liee);
      // The part's row is read only once it is known to exist. Only this part's class is added,
      // not those of the linked parts.
      if (avec(impAvecClassePourPartie) && parties.ArticleExiste(numero))
        ajouter(Classe, parties.Donnees(numero).NumeroClasse);
      break;
    case GIC::SalleImp:
      ajouter(Salle, numero);
      break;
    case GIC::EleveImp:
      // The only case that uses ADomaine; the helper takes its dates from the weeks and not from
      // ADates.
      return RessourcesComposantEmploiEleve(ABase, numero, AFiltre, ADomaine);
    default:
      break;
  }
  return liste;
}

// Unlike GenreRessourceDeGenreImp, a pupil keeps a genre of his own here, so his changes are
// looked up under his number and not as a class.
TypeGenreRessourceEx GenreModificationDeGenreImp(TypeGenreRessourceImp AGenre) {
  switch (AGenre) {
    case GIC::GroupeImp:
      return GroupeEx;
    case GIC::ClasseImp:
      return ClasseEx;
    case GIC::PartieImp:
      return PartieEx;
    case GIC::SalleImp:
      return SalleEx;
    case GIC::EleveImp:
      return EleveEx;
    default:
      return ProfesseurEx;
  }
}

bool EmploiModifieDepuis(TBaseXiMrv& ABase, TypeGenreRessourceImp AGenre, uint32_t ANumero,
                         const TypeDomaine& ADomaine, TDateTime ADate,
                         uint8_t AGenresModification) {
  // Without a reference date everything counts as modified. This is tested first, so it holds even
  // when the request object is null.
  if (ADate == 0) return true;
  auto* modifications = ABase.Requetes<TRequetesModificationRessource>();
  if (modifications == nullptr) return false;
  // The position in this array is the bit in AGenresModification: 1 asks for gmrZav, 2 for
  // gmrZavActualise, 3 for both, and 0 always ends in false. Reordering the array would change the
  // meaning of callers' masks.
  const TypeGenreModificationRessource genres[] = {gmrZav, gmrZavActualise};
  for (size_t bit = 0; bit < std::size(genres); ++bit) {
    if (((AGenresModification >> bit) & 1u) == 0) continue;
    const TDateTime derniere = modifications->DerniereModification(
        GenreModificationDeGenreImp(AGenre), ANumero, ADomaine, genres[bit]);
    // Whole days are compared: a change at 100.25 counts for a date of 100.75, since both floor to
    // 100. A result of 0 means no change was found.
    if (derniere != 0 && std::floor(derniere) >= std::floor(ADate)) return true;
  }
  return false;
}

std::vector<uint32_t> OrdonnerPeriodes(TBaseXiMrv& ABase, const std::vector<uint32_t>& APeriodes) {
  auto& liens = TableDeBase<TXiRelationAlternancePeriodeCalendrierCalendrier>(ABase);
  auto& periodes = TableDeBase<TXiPeriodeCalendrier>(ABase);
  // Each asked period with the calendar of its first link.
  std::vector<std::pair<uint32_t, uint32_t>> calendrierDePeriode;
  // Links are read in table order and the first one with a calendar wins, so a period tied to
  // several calendars is placed under one only. A period with no such link is left out of the
  // result.
  for (uint32_t lien : liens.ListeNumeros()) {
    const auto& ligne = liens.Donnees(lien);
    if (ligne.NumeroCalendrier == 0 || std::find(APeriodes.begin(), APeriodes.end(),
                                                 ligne.NumeroPeriodeCalendrier) == APeriodes.end())
      continue;
    const bool dejaPrise = std::any_of(
        calendrierDePeriode.begin(), calendrierDePeriode.end(),
        [&](const auto& APrise) { return APrise.first == ligne.NumeroPeriodeCalendrier; });
    if (!dejaPrise)
      calendrierDePeriode.emplace_back(ligne.NumeroPeriodeCalendrier, ligne.NumeroCalendrier);
  }
  std::vector<uint32_t> calendriers;
  for (const auto& [periode, calendrier] : calendrierDePeriode)
    if (std::find(calendriers.begin(), calendriers.end(), calendrier) == calendriers.end())
      calendriers.push_back(calendrier);
  // Calendars go by number, not by the order in which their links were met.
  std::sort(calendriers.begin(), calendriers.end());
  const TypeListeCardinal ordre = periodes.IndexDomaineLibelle()->ListeNumeros();
  std::vector<uint32_t> liste;
  // If period 5 is tied to calendar 1 and periods 3 and 4 to calendar 2, the result is 5 first,
  // then 3 and 4 in the order of the label index. The order of APeriodes has no influence.
  for (uint32_t calendrier : calendriers)
    for (uint32_t periode : ordre)
      for (const auto& [prise, sonCalendrier] : calendrierDePeriode)
        if (prise == periode && sonCalendrier == calendrier) liste.push_back(periode);
  return liste;
}

namespace {

using GIM = TypeGenreRessourceImp;

// Returns a string of its own, so it can be given a temporary, as the pupil's name joined to a
// birth date is.
std::string Rogner(std::string_view ATexte) {
  return std::string(SansBlancsVisu(ATexte));
}

}  // namespace

bool ImpressionPourProduitCalvane() {
  const TRef<IInformationApplication> information = InformationApplication();
  // A null information object counts as this product, and the test before it keeps the call from
  // being made on null.
  return !information || information->ProduitQuelm() == PQS_CALVANE;
}

std::string NomRessourceImp(TBaseXiMrv& ABase, const TypeRessourceImp& ARessource,
                            bool AAvecNaissance) {
  const uint32_t numero = ARessource.Numero;
  switch (ARessource.Genre) {
    case GIM::ProfesseurImp:
      if (const auto* visu = ABase.Requetes<TRequetesVisuProfesseur>())
        return Rogner(visu->Nom(numero, MNP_Nom_Prenom));
      return {};
    case GIM::GroupeImp: {
      auto& groupes = TableDeBase<TXiGroupe>(ABase);
      // Groups are the one genre whose name depends on the product: the flag is true when printing
      // for another one.
      return groupes.ArticleExiste(numero)
                 ? Rogner(groupes.Nom(numero, !ImpressionPourProduitCalvane()))
                 : std::string();
    }
    case GIM::ClasseImp: {
      auto& classes = TableDeBase<TXiClasse>(ABase);
      return classes.ArticleExiste(numero) ? Rogner(classes.Donnees(numero).Nom) : std::string();
    }
    case GIM::PartieImp: {
      auto& parties = TableDeBase<TXiPartieDeClasse>(ABase);
      return parties.ArticleExiste(numero) ? Rogner(parties.Donnees(numero).Nom) : std::string();
    }
    case GIM::SalleImp: {
      auto& salles = TableDeBase<TXiSalle>(ABase);
      return salles.ArticleExiste(numero) ? Rogner(salles.Donnees(numero).Nom) : std::string();
    }
    case GIM::EleveImp: {
      auto& eleves = TableDeBase<TXiEleve>(ABase);
      const auto* visu = ABase.Requetes<TRequetesVisuEleve>();
      // Both conditions are needed: the row gives the birth date, the request object gives the
      // name.
      if (!visu || !eleves.ArticleExiste(numero)) return {};
      if (!AAvecNaissance) return Rogner(visu->Nom(numero, MNP_Nom_Prenom));
      const TDateTime naissance = eleves.Donnees(numero).InfoNaissance.Date;
      // With an unknown birth date the joined text is the name and a space, which is why Rogner is
      // applied to the whole and not to the name alone.
      return Rogner(visu->Nom(numero, MNP_Nom_Prenom) + " " +
                    (naissance != 0 ? TDatesIcal::DateCourte(naissance) : std::string()));
    }
    case GIM::ParentImp:
    case GIM::ResponsableImp:
      if (const auto* visu = ABase.Requetes<TRequetesVisuResponsable>())
        return Rogner(visu->Nom(numero, MNP_Nom_Prenom));
      return {};
    case GIM::PersonnelImp:
    case GIM::PresidentImp:
      if (const auto* visu = ABase.Requetes<TRequetesVisuPersonnel>())
        return Rogner(visu->Nom(numero, MNP_Nom_Prenom));
      return {};
    default:
      return {};
  }
}

// Tells whether a day of a week is a holiday or lies outside the school year. When the places are
// unavailable or the week is below 1, no date can be found and the day counts as ordinary.
bool EstJourFerieOuHorsAnnee(TBaseXiMrv& ABase, int32_t AJour, int32_t ASemaine) {
  auto* places = ABase.Requetes<TRequetesPlaces>();
  if (!places || ASemaine < 1) return false;
  const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  const TDateTime date = std::floor(places->DateDuJourSemaine(AJour, ASemaine));
  // The first and last dates belong to the year, as both comparisons are strict. Flooring the
  // bounds as well keeps a time of day in them from shutting out the first day.
  return TableDeBase<TXiJourFerie>(ABase).EstJourFerie(date) ||
         date < std::floor(annee.GetPremiereDate()) || date > std::floor(annee.GetDerniereDate());
}

}  // namespace calvane
