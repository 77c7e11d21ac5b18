/*
 * Completes and names the records of documents printed for a pupil or a class, and keeps them in a
 * growable list. Init settles a record's dates and class from the base's tables and clears its
 * recipient, so a recipient must be set after it. The text methods then read those settled fields:
 * InfosToStr joins name parts and takes its period wording from StrPeriodeNotation. Equality
 * compares pupil, class, period, dates and part of the recipient. The list tracks its count apart
 * from its array's size, so slots past the count hold no valid record.
 */
#include "web/impression/SourceImprimableEleveClasse.h"

#include "foundation/collections/Ensemble.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/moyennes/PeriodeNotation.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Classe.h"
#include "schooldata/visu/RequetesVisu_Etablissement.h"
#include "schooldata/visu/TextesVisu.h"
#include "web/impression/UtilitaireMrv_ImpressionCommun.h"

namespace calvane {

namespace {

// Ties an official period to its full label and to the ordinal suffix inside that label, so the
// two texts must be kept in step.
struct TypePeriodeOfficielle {
  TypePeriodeNotationOfficielle Officielle;
  const char* Libelle;
  const char* Exposant;
};

// In the order the labels are tested.
constexpr TypePeriodeOfficielle KPeriodesOfficielles[] = {
    {PremierTrimestre, "1er Trimestre", "er"},  {PremierSemestre, "1er Semestre", "er"},
    {SecondTrimestre, "2ème Trimestre", "ème"}, {TroisiemeTrimestre, "3ème Trimestre", "ème"},
    {SecondSemestre, "2ème semestre", "ème"},
};

// Finds which official period the base assigns to this number; the first match in the array wins,
// and null means the period has no official role. Both callers check first that the period exists,
// so 0 never reaches the comparison.
const TypePeriodeOfficielle* PeriodeOfficielle(TBaseXi& ABase, uint32_t APeriode) {
  const auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
  for (const TypePeriodeOfficielle& officielle : KPeriodesOfficielles)
    if (periodes.GetPeriodePredefinie(officielle.Officielle) == APeriode) return &officielle;
  return nullptr;
}

// The class of the pupil's memberships over the days whose start is the latest; 0 for none.
uint32_t ClasseDeLEleve(TBaseXi& ABase, uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  auto& relations = TableDeBase<TXiRelationRessourceEleve>(ABase);
  uint32_t classe = 0;
  TDateTime debut = 0;
  for (const uint32_t numero :
       relations.RelationsDEleveDeGenre(AEleve, TypeGenreRessource::Classe, ADebut, AFin)) {
    const TypeRelationRessourceEleve& relation = relations.Donnees(numero);
    // The comparison is strict, so of two memberships starting on the same day the first one
    // returned is kept. The test on 0 accepts the first membership whatever its start date.
    if (classe == 0 || relation.DateDebut > debut) {
      classe = relation.NumeroRessource;
      debut = relation.DateDebut;
    }
  }
  return classe;
}

}  // namespace

bool TypeInfosImpression::PeriodeExiste(TBaseXi& ABase) const {
  return FNumeroPeriode != 0 &&
         TableDeBase<TXiPeriodeNotation>(ABase).ArticleExiste(FNumeroPeriode);
}

// The order matters: period dates first, then the year's bounds, then the class, which is looked
// up over the final dates. A class found that way does not feed back into the dates, which then
// come from the period itself.
void TypeInfosImpression::Init(TBaseXi& ABase, uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                               TypeChoixNotation AChoixNotation, uint32_t ANumeroPeriodeNotation,
                               TDateTime ADateDebut, TDateTime ADateFin) {
  FNumeroEleve = ANumeroEleve;
  FNumeroClasse = ANumeroClasse;
  FChoixNotation = AChoixNotation;
  FNumeroPeriode = ANumeroPeriodeNotation;
  FDateDebut = ADateDebut;
  FDateFin = ADateFin;
  // A choice by period whose period is missing does not count as one, so the dates given are then
  // kept unless both are 0.
  const bool parPeriode =
      (AChoixNotation == NotationParDefaut || AChoixNotation == ParPeriode) && PeriodeExiste(ABase);
  if (parPeriode || (ADateDebut == 0 && ADateFin == 0)) {
    if (FNumeroClasse != 0) {
      DatesPeriodePourClasse(ABase, FNumeroPeriode, FNumeroClasse, FDateDebut, FDateFin);
    } else if (PeriodeExiste(ABase)) {
      const auto& periodes = TableDeBase<TXiPeriodeNotation>(ABase);
      FDateDebut = periodes.GetDateDebut(FNumeroPeriode);
      FDateFin = periodes.GetDateFin(FNumeroPeriode);
    }
  }
  const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  // Each bound is completed on its own: with a start of 0 and a given end, between dates, the
  // year's first date is used and the end stays as given.
  if (FDateDebut == 0) FDateDebut = annee.GetPremiereDate();
  if (FDateFin == 0) FDateFin = annee.GetDerniereDate();
  if (FNumeroClasse == 0) FNumeroClasse = ClasseDeLEleve(ABase, FNumeroEleve, FDateDebut, FDateFin);
  FDestinataire = TypeDestinataireDocument{};
}

bool operator==(const TypeInfosImpression& AGauche, const TypeInfosImpression& ADroite) {
  const TypeDestinataireDocument& gauche = AGauche.FDestinataire;
  const TypeDestinataireDocument& droite = ADroite.FDestinataire;
  return AGauche.FNumeroEleve == ADroite.FNumeroEleve &&
         AGauche.FNumeroClasse == ADroite.FNumeroClasse &&
         AGauche.FNumeroPeriode == ADroite.FNumeroPeriode &&
         AGauche.FDateDebut == ADroite.FDateDebut && AGauche.FDateFin == ADroite.FDateFin &&
         gauche.Genre == droite.Genre && gauche.NumeroDestinataire == droite.NumeroDestinataire &&
         gauche.Nom + " " + gauche.Prenom == droite.Nom + " " + droite.Prenom &&
         gauche.EnvoyerMail == droite.EnvoyerMail && gauche.AdresseMail == droite.AdresseMail;
}

bool TypeInfosImpression::EstPeriodeEcriteAvecExposant(TBaseXi& ABase,
                                                       std::string& AExposant) const {
  // Cleared before any test, so a caller reusing its string never keeps an earlier suffix when the
  // result is false.
  AExposant.clear();
  if ((FChoixNotation != NotationParDefaut && FChoixNotation != ParPeriode) ||
      !PeriodeExiste(ABase))
    return false;
  if (const TypePeriodeOfficielle* officielle = PeriodeOfficielle(ABase, FNumeroPeriode))
    AExposant = officielle->Exposant;
  return !AExposant.empty();
}

// Choices not based on a period give their text without reading the period. For the others, a
// missing period gives an empty text, and a period without an official role falls back to its own
// label even when the official one is asked for.
std::string TypeInfosImpression::StrPeriodeNotation(TBaseXi& ABase,
                                                    bool AAvecLibelleOfficiel) const {
  switch (FChoixNotation) {
    case TousLesDevoirs:
      return "tous les devoirs";
    case AnneeComplete:
      return "Année complète";
    case EntreDates:
      return DateCourteVisu(FDateDebut, true) + " au " + DateCourteVisu(FDateFin, true);
    case NotationParDefaut:
    case ParPeriode:
      break;
  }
  if (!PeriodeExiste(ABase)) return {};
  if (AAvecLibelleOfficiel)
    if (const TypePeriodeOfficielle* officielle = PeriodeOfficielle(ABase, FNumeroPeriode))
      return officielle->Libelle;
  return TableDeBase<TXiPeriodeNotation>(ABase).Libelle(FNumeroPeriode);
}

std::string TypeInfosImpression::InfosToStr(TBaseXi& ABase, bool /*AAvecDestinataire*/,
                                            bool AAvecPeriodeNotation,
                                            bool AAvecClasseDansNomFichierGenere,
                                            bool AAvecEtabDansNomFichierGenere,
                                            std::string_view ASeparateur,
                                            bool AClasseEnPremier) const {
  std::vector<std::string> parties;
  const auto* classes = RequetesDeBaseMrv<TRequetesVisuClasse>(ABase);
  // The class name is empty when the query object is absent. It is still added as a part, so with
  // "_" as separator the parts "A", "" and "B" give "A__B".
  const std::string classe = classes ? classes->NomClasse(FNumeroClasse) : std::string();
  // With no pupil, the class name stands alone here: no recipient is added, and the school of
  // origin is skipped further down.
  if (FNumeroEleve == 0) {
    parties.push_back(classe);
  } else {
    const std::string cle = TCleUnique::StrEleve(ABase, FNumeroEleve, " ");
    if (AAvecClasseDansNomFichierGenere && AClasseEnPremier) parties.push_back(classe);
    parties.push_back(cle);
    if (AAvecClasseDansNomFichierGenere && !AClasseEnPremier) parties.push_back(classe);
    if (FDestinataire.Genre == ED_Etablissement) {
      parties.emplace_back("Établissement");
    } else {
      std::string destinataire = FDestinataire.Nom + " " + FDestinataire.Prenom;
      if (FDestinataire.Genre == ED_Responsable) {
        const auto& responsables = TableDeBase<TXiResponsable>(ABase);
        // The guardian's Ident follows the name, which separates the documents of two guardians
        // with the same name but different Idents; 0 is written when the guardian's record no
        // longer exists.
        const uint32_t ident = responsables.ArticleExiste(FDestinataire.NumeroDestinataire)
                                   ? responsables.Donnees(FDestinataire.NumeroDestinataire).Ident
                                   : 0;
        destinataire += " " + std::to_string(ident);
      }
      parties.push_back(destinataire);
    }
  }
  if (AAvecPeriodeNotation)
    if (std::string periode = StrPeriodeNotation(ABase, false); !periode.empty())
      parties.push_back(std::move(periode));
  if (AAvecEtabDansNomFichierGenere && FNumeroEleve != 0) {
    const auto& eleves = TableDeBase<TXiEleve>(ABase);
    const uint32_t origine = eleves.ArticleExiste(FNumeroEleve)
                                 ? eleves.Donnees(FNumeroEleve).NumeroDernierEtablissement
                                 : 0;
    const auto* etablissements = RequetesDeBaseMrv<TRequetesVisuEtablissement>(ABase);
    if (origine != 0 && etablissements) {
      parties.push_back(etablissements->NomComplet(origine, false, false));
      parties.push_back(etablissements->Ville(origine));
    }
  }
  std::string nom;
  for (const std::string& partie : parties) {
    // Addresses are compared, not texts: a later part equal to the first still gets its separator.
    if (&partie != &parties.front()) nom.append(ASeparateur);
    nom += partie;
  }
  return nom;
}

std::vector<TypeInfosImpression> TypeListeInfosImpression::Items() const {
  return {FItems.begin(), FItems.begin() + FCount};
}

void TypeListeInfosImpression::Append(const TypeInfosImpression& AInfos) {
  // The array is enlarged when full, to 8 records at first and then by half: 8, 12, 18, 27. After
  // Clear the room is still there, so new records overwrite the old ones without resizing.
  if (FCount == Capacite()) FItems.resize(FCount <= 7 ? 8 : FCount + FCount / 2);
  FItems[FCount++] = AInfos;
}

void TypeListeInfosImpression::Append(const std::vector<TypeInfosImpression>& AInfos) {
  for (const TypeInfosImpression& infos : AInfos) Append(infos);
}

void TypeListeInfosImpression::Append(const TypeListeInfosImpression& AListe) {
  // A copy first: the list may be appended to itself.
  Append(AListe.Items());
}

const TypeInfosImpression& TypeListeInfosImpression::operator[](int32_t APosition) const {
  // With 3 records, -1 becomes 2, the last one, while -4 becomes -1 and raises the error. The
  // bound is the count and not the array's size, which keeps leftover slots out of reach; on an
  // empty list every position fails.
  const int32_t position = APosition < 0 ? APosition + FCount : APosition;
  if (position < 0 || position >= FCount) LeverErreurIntervalle();
  return FItems[position];
}

}  // namespace calvane
