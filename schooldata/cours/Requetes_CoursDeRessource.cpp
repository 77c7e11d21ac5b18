#include "schooldata/cours/Requetes_CoursDeRessource.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace calvane {

namespace {

const TypeDateEffet kAnneeEntiere{};

bool EstExclue(const TypeRelationsExclues& AExclues, uint32_t ARelation) {
  return std::find(AExclues.begin(), AExclues.end(), ARelation) != AExclues.end();
}

TypeDomaine DomaineSemaine(int32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  return domaine;
}

TypeDomaine SemainesUnACinquanteDeux() {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(1, 52);
  return domaine;
}

}  // namespace

TRequetesCoursDeRessource::TRequetesCoursDeRessource(
    TXiRelationCoursRessource& ARelations, TXiRelationGroupeComposante& AComposantes,
    TXiRelationCoursSubstitut& ASubstituts, TXiCours& ACours, TXiMatiere& AMatieres,
    TXiAlternance& AAlternances, TXiSalle& ASalles, TXiPartieDeClasse& AParties,
    TXiAnnulationCours& AAnnulations, TParametresAnnee& AAnnee, TRequetesPlaces& APlaces,
    TRequetesRessource& ARessources, TRequetesCours& ARequetesCours,
    TRequetesAlternance& AAlternancesRequetes, TRequetesDomaines& ADomaines)
    : FRelations(ARelations),
      FComposantes(AComposantes),
      FSubstituts(ASubstituts),
      FCours(ACours),
      FMatieres(AMatieres),
      FAlternances(AAlternances),
      FSalles(ASalles),
      FParties(AParties),
      FAnnulations(AAnnulations),
      FAnnee(AAnnee),
      FPlaces(APlaces),
      FRessources(ARessources),
      FRequetesCours(ARequetesCours),
      FRequetesAlternance(AAlternancesRequetes),
      FDomaines(ADomaines) {}

std::vector<TypeGenreRessourceEtNumero> TRequetesCoursDeRessource::Liees(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, uint32_t ANumero,
    bool AAvecComposantes, bool AAvecParents, bool AAvecGroupes, bool AGroupeSallesEntier) {
  TypeListeGenreRessourceEtNumero liste;
  FRessources.RessourcesLiees(ADateEffet, AGenre, ANumero, AAvecComposantes, AAvecParents,
                              AAvecGroupes, AGroupeSallesEntier, liste);
  return liste.VersTableau();
}

TypeEnsembleCardinal TRequetesCoursDeRessource::CoursDeRessource(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, uint32_t ANumero,
    const TypeDomaine& ADomaine, TypeEnsembleStatut AStatuts, TypeParentesCours AParentesExclues,
    bool ASansParents, bool ASansComposantes) {
  TypeEnsembleCardinal cours;
  for (const TypeGenreRessourceEtNumero& liee :
       Liees(ADateEffet, AGenre, ANumero, !ASansComposantes, !ASansParents))
    cours.Add(FRelations.CoursDeRessource(liee.Genre, liee.Numero, AStatuts, ADomaine,
                                          AParentesExclues, false));
  return cours;
}

bool TRequetesCoursDeRessource::SemaineDeDate(TDateTime ADate, int32_t& ASemaine) {
  ASemaine = 0;
  const int32_t place = FPlaces.PremierePlaceDeDate(std::floor(ADate));
  if (place < 0) return false;
  bool ouvert = false;
  FPlaces.PlaceSemaineEtSemaine(static_cast<uint32_t>(place), ASemaine, ouvert);
  return ouvert;
}

std::vector<uint32_t> TRequetesCoursDeRessource::CoursActifsDeRessourceEnSemaine(
    TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADate, TypeEnsembleStatut AStatuts,
    TypeParentesCours AParentesExclues) {
  int32_t semaine = 0;
  SemaineDeDate(ADate, semaine);
  if (semaine <= 0) return {};
  const TypeDomaine domaine = DomaineSemaine(semaine);
  std::vector<uint32_t> actifs;
  for (uint32_t cours :
       FRelations.CoursDeRessource(AGenre, ANumero, AStatuts, domaine, AParentesExclues, false)) {
    if (FCours.StatutCours(cours) == EnseignementNormal &&
        (FAnnulations.EstAnnuleHistoriqueDansDomaine(cours, domaine) ||
         FSubstituts.EstSubstitueHistoriqueEnSemaine(cours, semaine)))
      continue;
    actifs.push_back(cours);
  }
  return actifs;
}

std::vector<uint32_t> TRequetesCoursDeRessource::CoursALaDate(TypeGenreRessource AGenre,
                                                              uint32_t ANumero, TDateTime ADate,
                                                              TypeEnsembleStatut AStatuts,
                                                              TypeParentesCours AParentesExclues,
                                                              const TypeEnsembleCardinal* APlaces) {
  const TDateTime jour = std::floor(ADate);
  int32_t semaine = 0;
  // A bank holiday or a day outside the year is closed as a day off is.
  if (!SemaineDeDate(jour, semaine) || !FPlaces.JourOuvre(true, jour)) return {};
  std::vector<uint32_t> resultat;
  for (uint32_t cours :
       CoursActifsDeRessourceEnSemaine(AGenre, ANumero, jour, AStatuts, AParentesExclues)) {
    const TypeCours& ligne = FCours.Donnees(cours);
    if (!ligne.DomaineCours.Contient(semaine)) continue;
    const uint32_t place = FCours.PlaceReelle(ligne);
    if (APlaces != nullptr && !APlaces->Contains(place)) continue;
    if (FPlaces.DateDePlaceSemaine(place, semaine) == jour) resultat.push_back(cours);
  }
  return resultat;
}

std::vector<uint32_t> TRequetesCoursDeRessource::CoursDeRessourceALaDate(
    TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADate, TypeEnsembleStatut AStatuts,
    TypeParentesCours AParentesExclues) {
  return CoursALaDate(AGenre, ANumero, ADate, AStatuts, AParentesExclues, nullptr);
}

std::vector<uint32_t> TRequetesCoursDeRessource::CoursDeRessourceALaDateAuxPlaces(
    TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADate, TypeEnsembleStatut AStatuts,
    TypeParentesCours AParentesExclues, const TypeEnsembleCardinal& APlaces) {
  return CoursALaDate(AGenre, ANumero, ADate, AStatuts, AParentesExclues, &APlaces);
}

TypeEnsembleCardinal TRequetesCoursDeRessource::CoursDeRessourceEtLieesALaDate(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADate,
    TypeEnsembleStatut AStatuts, TypeParentesCours AParentesExclues, bool ASansParents,
    bool ASansComposantes) {
  TypeEnsembleCardinal cours;
  for (const TypeGenreRessourceEtNumero& liee :
       Liees(ADateEffet, AGenre, ANumero, !ASansComposantes, !ASansParents))
    for (uint32_t numero :
         CoursALaDate(liee.Genre, liee.Numero, ADate, AStatuts, AParentesExclues, nullptr))
      cours.Add(numero);
  return cours;
}

TypeEnsembleCardinal TRequetesCoursDeRessource::CoursDeRessourceEtLieesALaDateAuxPlaces(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADate,
    TypeEnsembleStatut AStatuts, TypeParentesCours AParentesExclues,
    const TypeEnsembleCardinal& APlaces) {
  TypeEnsembleCardinal cours;
  for (const TypeGenreRessourceEtNumero& liee : Liees(ADateEffet, AGenre, ANumero, true, true))
    for (uint32_t numero :
         CoursALaDate(liee.Genre, liee.Numero, ADate, AStatuts, AParentesExclues, &APlaces))
      cours.Add(numero);
  return cours;
}

bool TRequetesCoursDeRessource::RelationDeRessourceDansCours(TypeGenreRessource AGenre,
                                                             uint32_t ANumero, uint32_t& ARelation,
                                                             const TypeRelationsExclues& AExclues,
                                                             const TypeDomaine& ADomaine,
                                                             uint32_t ACours) {
  for (uint32_t relation : FRelations.NumerosDeCoursEtRessource(ACours, AGenre, ANumero)) {
    if (EstExclue(AExclues, relation)) continue;
    if (!FRelations.Donnees(relation).DomaineRelation.EstDisjoint(ADomaine)) {
      ARelation = relation;
      return true;
    }
  }
  ARelation = 0;
  return false;
}

bool TRequetesCoursDeRessource::RessourceDansCoursOuFils(uint32_t& ARelation,
                                                         TypeGenreRessource AGenre,
                                                         const TypeRelationsExclues& AExclues,
                                                         bool AParFils, const TypeDomaine& ADomaine,
                                                         uint32_t ACours, uint32_t ANumero) {
  if (RelationDeRessourceDansCours(AGenre, ANumero, ARelation, AExclues, ADomaine, ACours))
    return true;
  if (!AParFils) return false;
  const std::vector<TypeGenreRessourceEtNumero> liees =
      Liees(kAnneeEntiere, AGenre, ANumero, AGenre == TypeGenreRessource::Classe,
            AGenre == PartieDivision);
  for (uint32_t fils : FCours.NumerosCoursFils(ACours))
    for (const TypeGenreRessourceEtNumero& liee : liees)
      if (RelationDeRessourceDansCours(liee.Genre, liee.Numero, ARelation, AExclues, ADomaine,
                                       fils))
        return true;
  ARelation = 0;
  return false;
}

bool TRequetesCoursDeRessource::RelationDeRessourceLieeDansCours(
    const TypeDateEffet& ADateEffet, uint32_t& ARelation, const TypeRelationsExclues& AExclues,
    bool AParFils, bool AEtroit, bool ALarge, const TypeDomaine& ADomaine, uint32_t ACours,
    uint32_t ANumero, TypeGenreRessource AGenre) {
  ARelation = 0;
  if (!FCours.ArticleExiste(ACours)) return false;
  bool parents = AGenre == PartieDivision;
  bool composantes = AGenre == TypeGenreRessource::Classe;
  if (ALarge) {
    parents = AGenre != Salle;
    composantes = AEtroit ? AGenre == TypeGenreRessource::Classe : AGenre != Salle;
  }
  const std::vector<TypeGenreRessourceEtNumero> liees =
      Liees(ADateEffet, AGenre, ANumero, composantes, parents);
  const std::vector<uint32_t> cours = AParFils && FCours.EstCoursPere(ACours)
                                          ? FCours.NumerosCoursFils(ACours)
                                          : std::vector<uint32_t>{ACours};
  for (uint32_t numero : cours)
    for (const TypeGenreRessourceEtNumero& liee : liees)
      if (RelationDeRessourceDansCours(liee.Genre, liee.Numero, ARelation, AExclues, ADomaine,
                                       numero))
        return true;
  return false;
}

bool TRequetesCoursDeRessource::RelationDeRessourceLieeHorsGenres(
    const TypeDateEffet& ADateEffet, uint32_t& ARelation, const TypeRelationsExclues& AExclues,
    TEnsemble<TypeGenreRessource> AGenresExclus, bool AGroupeSallesEntier, bool AAvecGroupes,
    bool AAvecParents, bool AAvecComposantes, const TypeDomaine& ADomaine,
    TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ACours) {
  for (const TypeGenreRessourceEtNumero& liee :
       Liees(ADateEffet, AGenre, ANumero, AAvecComposantes, AAvecParents, AAvecGroupes,
             AGroupeSallesEntier)) {
    if (AGenresExclus.Contient(liee.Genre)) continue;
    if (RelationDeRessourceDansCours(liee.Genre, liee.Numero, ARelation, AExclues, ADomaine,
                                     ACours))
      return true;
  }
  ARelation = 0;
  return false;
}

bool TRequetesCoursDeRessource::RessourceAbsenteDuCours(const TypeDateEffet& ADateEffet,
                                                        TypeGenreRessource AGenre,
                                                        bool ASansComposantes,
                                                        const TypeDomaine& ADomaine,
                                                        uint32_t ACours, uint32_t ANumero) {
  if (AGenre == Salle && FSalles.EstSalleMultiple(ANumero)) return true;
  bool composantes = false;
  if (AGenre == Groupe)
    composantes = !ASansComposantes;
  else if (AGenre == TypeGenreRessource::Classe || AGenre == PartieDivision)
    composantes = !(FLiensPossibles && AGenre == PartieDivision);
  for (const TypeGenreRessourceEtNumero& liee : FRessources.RessourcesLieesEtendues(
           ADateEffet, AGenre, ANumero, composantes, AGenre != Salle, false, false)) {
    if ((liee.Genre == Professeur || liee.Genre == Salle) &&
        FRessources.EstRessourceMultiple(liee.Genre, liee.Numero))
      continue;
    uint32_t relation = 0;
    if (RelationDeRessourceDansCours(liee.Genre, liee.Numero, relation, {}, ADomaine, ACours))
      return false;
  }
  return true;
}

int32_t TRequetesCoursDeRessource::NombreMaxRelationsParSemaine(TypeGenreRessource AGenre,
                                                                uint32_t ANumero, bool AAvecLiees,
                                                                const TypeDomaine& ADomaine,
                                                                uint32_t ACours) {
  if (ADomaine.EstVide()) return 0;
  std::vector<TypeDomaine> domaines;
  for (uint32_t relation : FRelations.NumerosDeCoursEtGenre(ACours, AGenre)) {
    const TypeRelationCoursRessource& ligne = FRelations.Donnees(relation);
    if (ligne.NumeroRessource == ANumero ||
        (AAvecLiees && FRessources.RessourcesDeMemeGenreLiees(kAnneeEntiere, AGenre, ANumero,
                                                              ligne.NumeroRessource)))
      domaines.push_back(ligne.DomaineRelation * ADomaine);
  }
  int32_t maximum = 0;
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    const auto nombre = std::count_if(domaines.begin(), domaines.end(),
                                      [&](const TypeDomaine& d) { return d.Contient(semaine); });
    maximum = std::max(maximum, static_cast<int32_t>(nombre));
  }
  return maximum;
}

bool TRequetesCoursDeRessource::ValeurLienRenseignee(TValeurLien AChamp, uint32_t AValeur) const {
  if (AChamp == &TypeRelationCoursRessource::NumeroMatiere)
    return AValeur != 0 && AValeur != FMatieres.MatiereVide();
  if (AChamp == &TypeRelationCoursRessource::NumeroAlternance)
    return AValeur != 0 && AValeur != FAlternances.AlternancePredefinie(OCA_Vide);
  return AValeur != 0;
}

void TRequetesCoursDeRessource::ValeursDeCoursPourRessource(
    const TypeDateEffet& ADateEffet, uint32_t ACours, std::vector<uint32_t>& AListe,
    const TypeDomaine& ADomaine, bool AAjouterPropre, uint32_t ANumero, TypeGenreRessource AGenre,
    TMembre AChampCours, TValeurLien AChampLien) {
  FCours.VerifierArticleExiste(ACours, false);
  const TypeCours& cours = FCours.Donnees(ACours);
  const uint32_t propre = cours.*AChampCours;
  uint32_t relation = 0;
  if (cours.Parente == CoursPere) {
    for (uint32_t fils : FCours.NumerosCoursFils(ACours))
      ValeursDeCoursPourRessource(ADateEffet, fils, AListe, ADomaine, false, ANumero, AGenre,
                                  AChampCours, AChampLien);
    if (AAjouterPropre) AListe.push_back(propre);
    return;
  }
  if (!RelationDeRessourceLieeHorsGenres(ADateEffet, relation, {}, {}, false, false, true, true,
                                         ADomaine, AGenre, ANumero, ACours))
    return;
  if (cours.Parente == CoursFils) {
    AListe.push_back(propre);
    if (AAjouterPropre && FCours.ArticleExiste(cours.NumeroCoursPere))
      AListe.push_back(FCours.Donnees(cours.NumeroCoursPere).*AChampCours);
    return;
  }
  bool ajoute = false;
  if (AGenre != Salle) {
    const std::vector<uint32_t> relations =
        AGenre == Professeur ? FRelations.NumerosDeCoursEtRessource(ACours, Professeur, ANumero)
                             : FRelations.NumerosDeCoursEtGenre(ACours, Professeur);
    for (uint32_t lien : relations) {
      const TypeRelationCoursRessource& ligne = FRelations.Donnees(lien);
      const uint32_t valeur = ligne.*AChampLien;
      if (!ValeurLienRenseignee(AChampLien, valeur) || ligne.DomaineRelation.EstDisjoint(ADomaine))
        continue;
      AListe.push_back(valeur);
      ajoute = true;
    }
  }
  if (!ajoute || AAjouterPropre) AListe.push_back(propre);
}

void TRequetesCoursDeRessource::MatieresDeCoursPourRessource(
    const TypeDateEffet& ADateEffet, uint32_t ACours, std::vector<uint32_t>& AListe,
    const TypeDomaine& ADomaine, bool AAjouterPropre, uint32_t ANumero, TypeGenreRessource AGenre) {
  ValeursDeCoursPourRessource(ADateEffet, ACours, AListe, ADomaine, AAjouterPropre, ANumero, AGenre,
                              &TypeCours::NumeroMatiere,
                              &TypeRelationCoursRessource::NumeroMatiere);
}

void TRequetesCoursDeRessource::PonderationsDeCoursPourRessource(
    const TypeDateEffet& ADateEffet, uint32_t ACours, std::vector<uint32_t>& AListe,
    const TypeDomaine& ADomaine, bool AAjouterPropre, uint32_t ANumero, TypeGenreRessource AGenre) {
  ValeursDeCoursPourRessource(ADateEffet, ACours, AListe, ADomaine, AAjouterPropre, ANumero, AGenre,
                              &TypeCours::NumeroPonderation,
                              &TypeRelationCoursRessource::NumeroPonderation);
}

void TRequetesCoursDeRessource::AlternancesDeCoursPourRessource(
    const TypeDateEffet& ADateEffet, uint32_t ACours, std::vector<uint32_t>& AListe,
    const TypeDomaine& ADomaine, bool AAjouterPropre, uint32_t ANumero, TypeGenreRessource AGenre) {
  ValeursDeCoursPourRessource(ADateEffet, ACours, AListe, ADomaine, AAjouterPropre, ANumero, AGenre,
                              &TypeCours::NumeroAlternance,
                              &TypeRelationCoursRessource::NumeroAlternance);
}

uint32_t TRequetesCoursDeRessource::ValeurDeCoursPourRessource(
    const TypeDateEffet& ADateEffet, uint32_t ACours, const TypeDomaine& ADomaine, uint32_t ANumero,
    TypeGenreRessource AGenre, bool AComposantesPartie, TMembre AChampCours,
    TValeurLien AChampLien) {
  if (AGenre != Professeur) {
    uint32_t relation = 0;
    const bool composantes =
        AGenre == TypeGenreRessource::Classe || (AComposantesPartie && AGenre == PartieDivision);
    if (!RelationDeRessourceLieeHorsGenres(ADateEffet, relation, {}, {}, false, false,
                                           AGenre == PartieDivision, composantes, ADomaine, AGenre,
                                           ANumero, ACours))
      return 0;
    return FCours.Donnees(ACours).*AChampCours;
  }
  std::vector<uint32_t> liste;
  ValeursDeCoursPourRessource(kAnneeEntiere, ACours, liste, ADomaine, false, ANumero, AGenre,
                              AChampCours, AChampLien);
  const std::set<uint32_t> valeurs(liste.begin(), liste.end());
  if (valeurs.empty()) return 0;
  if (valeurs.size() == 1) return *valeurs.begin();
  return FCours.Donnees(ACours).*AChampCours;
}

uint32_t TRequetesCoursDeRessource::MatiereDeCoursPourRessource(const TypeDateEffet& ADateEffet,
                                                                uint32_t ACours,
                                                                const TypeDomaine& ADomaine,
                                                                uint32_t ANumero,
                                                                TypeGenreRessource AGenre) {
  return ValeurDeCoursPourRessource(ADateEffet, ACours, ADomaine, ANumero, AGenre, true,
                                    &TypeCours::NumeroMatiere,
                                    &TypeRelationCoursRessource::NumeroMatiere);
}

uint32_t TRequetesCoursDeRessource::PonderationDeCoursPourRessource(const TypeDateEffet& ADateEffet,
                                                                    uint32_t ACours,
                                                                    const TypeDomaine& ADomaine,
                                                                    uint32_t ANumero,
                                                                    TypeGenreRessource AGenre) {
  return ValeurDeCoursPourRessource(ADateEffet, ACours, ADomaine, ANumero, AGenre, false,
                                    &TypeCours::NumeroPonderation,
                                    &TypeRelationCoursRessource::NumeroPonderation);
}

uint32_t TRequetesCoursDeRessource::AlternanceDeCoursPourRessource(
    const TypeDateEffet& ADateEffet, uint32_t ACours, bool ASimplifier, const TypeDomaine& ADomaine,
    uint32_t ANumero, TypeGenreRessource AGenre) {
  const uint32_t alternance = ValeurDeCoursPourRessource(
      ADateEffet, ACours, ADomaine, ANumero, AGenre, false, &TypeCours::NumeroAlternance,
      &TypeRelationCoursRessource::NumeroAlternance);
  if (!ASimplifier || alternance == 0 || !FCours.ArticleExiste(ACours)) return alternance;
  const TypeCours& cours = FCours.Donnees(ACours);
  if (!(cours.DomainePotentiel >= SemainesUnACinquanteDeux())) return alternance;
  // An alternation that only says what the course's period already says.
  const auto predefinie = [&](TypeOrigineCreationAlternance AOrigine) {
    const uint32_t numero = FAlternances.AlternancePredefinie(AOrigine);
    return numero != 0 && numero == alternance;
  };
  if (cours.Periode == SemaineAB) return predefinie(OCA_Pre_H) ? 0 : alternance;
  if (predefinie(OCA_Pre_Q)) return 0;
  if (cours.Periode == SemaineA && predefinie(OCA_Pre_Q1)) return 0;
  if (cours.Periode == SemaineB && predefinie(OCA_Pre_Q2)) return 0;
  return alternance;
}

TypeDuree TRequetesCoursDeRessource::DureeDeCoursPourRessource(const TypeDateEffet& ADateEffet,
                                                               uint32_t ACours, int64_t AAlternance,
                                                               const TypeDomaine& ADomaine1,
                                                               const TypeDomaine& ADomaine2,
                                                               TypeDuree ABase, uint32_t ANumero,
                                                               TypeGenreRessource AGenre) {
  if (!FCours.ArticleExiste(ACours)) return TypeDuree();
  const TypeCours& cours = FCours.Donnees(ACours);
  uint32_t alternance = 0;
  if (AAlternance >= 0)
    alternance = static_cast<uint32_t>(AAlternance);
  else if (AGenre == Professeur || AGenre == TypeGenreRessource::Classe || AGenre == PartieDivision)
    alternance =
        AlternanceDeCoursPourRessource(kAnneeEntiere, ACours, false, ADomaine2, ANumero, AGenre);
  else
    alternance = cours.NumeroAlternance;
  (void)ADateEffet;
  int64_t n =
      FAlternances.ArticleExiste(alternance) ? FAlternances.Donnees(alternance).Numerateur : 0;
  int64_t g = 0, p = 0, h = 0;
  const TypeDomaine f = FRelations.DomaineCoursAvecRessource(AGenre, ANumero, ACours, ADomaine2) *
                        ADomaine2 * ADomaine1;
  bool hebdomadaire = false;
  if (n > 0) {
    g = FRequetesAlternance.NumerateurAlternanceHebdomadaire(cours.DomainePotentiel,
                                                             cours.NumeroCalendrier);
    p = FRequetesAlternance.NumerateurAlternanceHebdomadaire(f, cours.NumeroCalendrier);
    h = FRequetesAlternance.NumerateurAlternanceHebdomadaire(ADomaine2, cours.NumeroCalendrier);
    if (h > 0 && g == p) {
      g = p = 1;
      hebdomadaire = true;
    }
  }
  if (!hebdomadaire && (n == 0 || g == 0 || p == 0 || h == 0)) {
    n = FRequetesCours.NombreSemainesDeCours(cours, FAnnee.GetDomaineAnneeScolaire());
    g = FDomaines.NombreSemainesOuvertes(cours.DomainePotentiel);
    p = FDomaines.NombreSemainesOuvertes(f);
    h = FDomaines.NombreSemainesOuvertes(ADomaine2);
  }
  if (g == 0 || h == 0) return TypeDuree();
  return ABase * static_cast<double>(n) / static_cast<double>(g) * static_cast<double>(p) /
         static_cast<double>(h);
}

TypeEnsembleCardinal TRequetesCoursDeRessource::MatieresDeRessource(const TypeDateEffet& ADateEffet,
                                                                    TypeGenreRessource AGenre,
                                                                    uint32_t ANumero,
                                                                    TypeEnsembleStatut AStatuts,
                                                                    const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal matieres;
  TypeParentesCours peres;
  peres.Inclure(CoursPere);
  for (uint32_t cours :
       FRelations.CoursDeRessource(AGenre, ANumero, AStatuts, ADomaine, peres, false)) {
    if (!FCours.ArticleExiste(cours)) continue;
    const uint32_t matiere =
        MatiereDeCoursPourRessource(ADateEffet, cours, ADomaine, ANumero, AGenre);
    if (matiere != 0 && FMatieres.ArticleExiste(matiere)) matieres.Add(matiere);
  }
  return matieres;
}

TypeEnsembleCardinal TRequetesCoursDeRessource::ClassesDeCours(uint32_t ACours,
                                                               const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal classes;
  for (uint32_t relation :
       FRelations.NumerosDeCoursEtGenreDansDomaine(ACours, TypeGenreRessource::Classe, ADomaine))
    classes.Add(FRelations.Donnees(relation).NumeroRessource);
  for (uint32_t relation :
       FRelations.NumerosDeCoursEtGenreDansDomaine(ACours, PartieDivision, ADomaine)) {
    const uint32_t classe = FParties.NumeroClasse(FRelations.Donnees(relation).NumeroRessource);
    if (classe != 0) classes.Add(classe);
  }
  return classes;
}

std::vector<TypeGenreRessourceEtNumero> TRequetesCoursDeRessource::RessourcesLieesPourCours(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, bool AAvecComposantes,
    bool AGroupeSallesEntier, uint32_t ANumero) {
  if (AGroupeSallesEntier && AGenre == Salle)
    return Liees(ADateEffet, AGenre, ANumero, true, true, false, true);
  return Liees(ADateEffet, AGenre, ANumero, AAvecComposantes, AGenre != Salle);
}

TypeEnsembleCardinal TRequetesCoursDeRessource::RelationsDeRessourceEtLiees(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, bool AGroupesSeuls,
    bool AAvecComposantes, bool AGroupeSallesEntier, const TypeDomaine& ADomaine,
    TypeEnsembleStatut AStatuts, uint32_t ANumero) {
  const bool groupesSeuls = AGenre == Groupe && AGroupesSeuls;
  TypeEnsembleCardinal relations;
  for (const TypeGenreRessourceEtNumero& liee : RessourcesLieesPourCours(
           ADateEffet, AGenre, AAvecComposantes, AGroupeSallesEntier, ANumero)) {
    if ((liee.Genre == Groupe) != groupesSeuls) continue;
    for (uint32_t relation :
         FRelations.ListeCoursDeRessource(liee.Genre, liee.Numero, AStatuts, ADomaine, false))
      relations.Add(relation);
  }
  return relations;
}

TypeEnsembleCardinal TRequetesCoursDeRessource::CoursDeRessourceEtLiees(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, bool AGroupeSallesEntier,
    const TypeDomaine& ADomaine, TypeEnsembleStatut AStatuts, uint32_t ANumero) {
  TypeEnsembleCardinal cours;
  for (uint32_t relation : RelationsDeRessourceEtLiees(
           ADateEffet, AGenre, false, true, AGroupeSallesEntier, ADomaine, AStatuts, ANumero))
    cours.Add(FRelations.NumeroCoursDeRelation(relation));
  return cours;
}

std::unique_ptr<TDomainePar<uint32_t>> TRequetesCoursDeRessource::DomainesDesCoursDeRessource(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, bool AGroupeSallesEntier,
    const TypeDomaine& ADomaine, TypeEnsembleStatut AStatuts, uint32_t ANumero) {
  auto domaines = std::make_unique<TDomainePar<uint32_t>>();
  for (uint32_t relation : RelationsDeRessourceEtLiees(
           ADateEffet, AGenre, false, true, AGroupeSallesEntier, ADomaine, AStatuts, ANumero)) {
    const TypeRelationCoursRessource& ligne = FRelations.Donnees(relation);
    domaines->AddDomaine(ligne.NumeroCours, ligne.DomaineRelation * ADomaine);
  }
  return domaines;
}

}  // namespace calvane
