/*
 * Checks and repairs the dated rows that place a pupil in a class or class part. Tester fetches
 * the row, lets it pass if it no longer exists, and leaves AErreur empty when the rule is kept.
 * Several checks also note what they found, such as uncovered days or wrong bounds, for a
 * correction that must follow on the same row. Depending on the rule, that correction deletes the
 * row, moves its bounds, takes the pupil out for some days, or changes nothing. The checks run as
 * the list built by AjouterVerificateurs, or singly through the static methods at the end.
 */
#include "storage/verificateurs/VerificateurMrv_RelationRessourceEleve.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/texte/Format.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/FormatDate.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"
#include "storage/tables/eleves/ServiceRelationRessourceEleveMrv.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

std::string DateRelationEleve(TDateTime ADate) {
  return FormaterDate("dd/mm/yyyy", ADate);
}

std::string NomEleveDeRelation(TBaseXiMrv& ABase, uint32_t AEleve) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  // An unknown pupil gives an empty name, so that a message can still be built.
  if (!eleves.ArticleExiste(AEleve)) return {};
  const TypeEleve& eleve = eleves.Donnees(AEleve);
  return eleve.Nom + " " + eleve.Prenom;
}

// Null means that the row does not exist, which the checks treat as nothing to report. The pointer
// leads to the row given by Donnees, so it should not be used after a call that may change or
// delete that row.
const TypeRelationRessourceEleve* RelationEleve(TBaseXiMrv& ABase, uint32_t ANumero) {
  auto& relations = TableDeBase<TXiRelationRessourceEleve>(ABase);
  return relations.ArticleExiste(ANumero) ? &relations.Donnees(ANumero) : nullptr;
}

// A row names a class or a class part: a group's pupils are those of its
// components.
class TVerificateurGenreRessourceDeRelationRessourceEleve final
    : public TVerificationArticleMrvCorrectionSuppression {
 public:
  using TVerificationArticleMrvCorrectionSuppression::TVerificationArticleMrvCorrectionSuppression;
  const char* NomClasse() const override {
    return "TVerificateurGenreRessourceDeRelationRessourceEleve";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeRelationRessourceEleve* relation = RelationEleve(FBaseXi, ANumeroArticle);
    // A group is refused here like any other kind, and the inherited correction deletes the row
    // rather than converting it.
    if (relation && relation->GenreRessource != Classe &&
        relation->GenreRessource != PartieDivision)
      AErreur = GenerationErreurStandard("GenreRessource incorrect", ANumeroArticle);
  }
};

// A pupil belongs to a part only on the days he belongs to its class: the
// other days are taken out of the part through the pupils' resource service.
class TVerificateurParenteRessourceDeRelationRessourceEleve final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override {
    return "TVerificateurParenteRessourceDeRelationRessourceEleve";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Cleared before the early returns, so that ranges found for an earlier row cannot be applied
    // to this one.
    FHorsClasse.clear();
    const TypeRelationRessourceEleve* relation = RelationEleve(FBaseXi, ANumeroArticle);
    if (!relation || relation->GenreRessource != PartieDivision) return;
    FHorsClasse = JoursHorsClasse(*relation);
    if (!FHorsClasse.empty())
      AErreur = GenerationErreurStandard(
          "Eleve dans une partie sans être dans la classe de la partie", ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeRelationRessourceEleve* relation = RelationEleve(FBaseXi, ANumeroArticle);
    const TRef<IServiceGestionRessourcesDeleve> service =
        ServiceDeBase<IServiceGestionRessourcesDeleve>(&FBaseXi);
    // If the row is gone but the service is there, nothing is done and nothing is reported. A
    // missing service is reported whether or not the row exists. The stop at the end is set on
    // each of these paths.
    if (relation && service) {
      // Both numbers are copied first, because the calls below change the pupil's memberships and
      // relation points at one of them.
      const uint32_t eleve = relation->NumeroEleve;
      const uint32_t partie = relation->NumeroRessource;
      for (const auto& [debut, fin] : FHorsClasse)
        service->EnleverLEleveDeLaPartieEntreLesDates(eleve, partie, debut, fin, true, false);
    } else if (!service) {
      AErreur = CorrectionSansService("IServiceGestionRessourcesDeleve");
    }
    AOptions.SetArret(true);
  }

 private:
  // The whole days of the row on which no membership of the part's class
  // holds the pupil, as [first, last] ranges.
  std::vector<std::pair<TDateTime, TDateTime>> JoursHorsClasse(
      const TypeRelationRessourceEleve& ARelation) {
    // The row stores the part alone, so the class comes from the part; presence in some other
    // class covers nothing.
    const uint32_t classe =
        TableDeBase<TXiPartieDeClasse>(FBaseXi).NumeroClasse(ARelation.NumeroRessource);
    auto& relations = TableDeBase<TXiRelationRessourceEleve>(FBaseXi);
    std::vector<std::pair<double, double>> presences;
    for (uint32_t autre : relations.RelationsDEleveDeGenre(
             ARelation.NumeroEleve, Classe, ARelation.DateDebut, ARelation.DateFin)) {
      const TypeRelationRessourceEleve& ligne = relations.Donnees(autre);
      // A presence that ends before it starts covers no day and is left out. Times are cut to
      // whole days, so 45000.75 counts as day 45000.
      if (ligne.NumeroRessource == classe && ligne.DateDebut <= ligne.DateFin)
        presences.emplace_back(std::floor(ligne.DateDebut), std::floor(ligne.DateFin));
    }
    // The sweep below only moves forward, so it needs the presences in order of first day.
    // Otherwise a day covered by a later entry could be noted as a gap.
    std::sort(presences.begin(), presences.end());
    std::vector<std::pair<TDateTime, TDateTime>> trous;
    // jour is the first day not yet dealt with. For a row from day 10 to 20 with presences [12,
    // 14] and [13, 16], the sweep notes [10, 11], moves jour to 15 and then 17, and ends by adding
    // [17, 20].
    double jour = std::floor(ARelation.DateDebut);
    const double dernier = std::floor(ARelation.DateFin);
    for (const auto& [debut, fin] : presences) {
      // The gap is cut at the row's last day: for a row from 10 to 20 whose first presence starts
      // on 25, it is [10, 20] and not [10, 24].
      if (debut > jour) trous.emplace_back(jour, std::min(debut - 1, dernier));
      // The maximum keeps jour from going back when a presence lies inside an earlier one: after
      // [1, 30], the presence [5, 8] would otherwise return it to 9.
      jour = std::max(jour, fin + 1);
      if (jour > dernier) break;
    }
    // The days after the last presence are a gap too; with no presence at all, this is the whole
    // row.
    if (jour <= dernier) trous.emplace_back(jour, dernier);
    return trous;
  }

  std::vector<std::pair<TDateTime, TDateTime>> FHorsClasse;
};

// A pupil in a GAEV part belongs to no sister part of it over the same dates.
// Only reported: the correction ends the row's checks.
class TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs final
    : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override {
    return "TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeRelationRessourceEleve* relation = RelationEleve(FBaseXi, ANumeroArticle);
    if (!relation || relation->GenreRessource != PartieDivision) return;
    auto& parties = TableDeBase<TXiPartieDeClasse>(FBaseXi);
    const uint32_t partie = relation->NumeroRessource;
    // The rule concerns only parts for which ValeurPartition holds; other parts may overlap as far
    // as this check goes.
    if (!parties.ValeurPartition(partie)) return;
    const std::vector<uint32_t> soeurs = parties.PartiesSoeurs(partie);
    auto& relations = TableDeBase<TXiRelationRessourceEleve>(FBaseXi);
    std::vector<uint32_t> communes;
    for (uint32_t autre : relations.RelationsDEleveDeGenre(
             relation->NumeroEleve, PartieDivision, relation->DateDebut, relation->DateFin)) {
      const uint32_t soeur = relations.Donnees(autre).NumeroRessource;
      // The pupil can have several rows in one sister part, so a part already noted is skipped and
      // appears once in the message.
      if (std::find(soeurs.begin(), soeurs.end(), soeur) != soeurs.end() &&
          std::find(communes.begin(), communes.end(), soeur) == communes.end())
        communes.push_back(soeur);
    }
    if (communes.empty()) return;
    // Sorting by part number keeps the message independent of the order in which the rows were
    // found.
    std::sort(communes.begin(), communes.end());
    std::string texte = "L'élève " + NomEleveDeRelation(FBaseXi, relation->NumeroEleve) +
                        " appartient en même temps à la partie GAEV " + parties.Nom(partie) +
                        " et aux parties de la même partition : ";
    for (uint32_t soeur : communes) texte += parties.Nom(soeur) + ", ";
    AErreur = GenerationErreurStandard(texte, ANumeroArticle);
  }
  void Corriger(uint32_t, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.SetArret(true);
  }
};

// A row that starts after it ends is destroyed through the membership-row
// service.
class TVerificateurCoherenceDateRelationRessource final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurCoherenceDateRelationRessource"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeRelationRessourceEleve* relation = RelationEleve(FBaseXi, ANumeroArticle);
    // Equal dates are accepted; a start of 45010 with an end of 45000 is not.
    if (!relation || relation->DateDebut <= relation->DateFin) return;
    // Used in the message alone. A class or group that does not exist leaves it empty, and a kind
    // that is neither class nor part is looked up among the groups.
    std::string ressource;
    if (relation->GenreRessource == Classe) {
      auto& classes = TableDeBase<TXiClasse>(FBaseXi);
      if (classes.ArticleExiste(relation->NumeroRessource))
        ressource = classes.Donnees(relation->NumeroRessource).Nom;
    } else if (relation->GenreRessource == PartieDivision) {
      ressource = TableDeBase<TXiPartieDeClasse>(FBaseXi).Nom(relation->NumeroRessource);
    } else {
      auto& groupes = TableDeBase<TXiGroupe>(FBaseXi);
      if (groupes.ArticleExiste(relation->NumeroRessource))
        ressource = groupes.Donnees(relation->NumeroRessource).NomCALVANE;
    }
    std::string eleve;
    auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
    if (eleves.ArticleExiste(relation->NumeroEleve)) {
      const TypeEleve& ligne = eleves.Donnees(relation->NumeroEleve);
      eleve = ligne.Nom + " " + ligne.Prenom + " " + ligne.Prenom2;
    }
    AErreur = GenerationErreurStandard(
        "Date de relation incoherente : " + DateRelationEleve(relation->DateDebut) + " > " +
            DateRelationEleve(relation->DateFin) + " -> " + ressource + " " + eleve,
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Set before the service is looked up, so no re-test is asked for, whether the row is
    // destroyed or the service is missing.
    AOptions.FContinuer = false;
    const TRef<IServiceRelationRessourceEleveMrv> service =
        ServiceDeBase<IServiceRelationRessourceEleveMrv>(&FBaseXi);
    if (!service) {
      AErreur = CorrectionSansService("IServiceRelationRessourceEleveMrv");
      return;
    }
    service->Detruire(ANumeroArticle);
    AErreur = GenerationErreurStandard("Suppression de la relation", ANumeroArticle);
  }
};

// Which bound of a row is wrong.
struct TBornesRelationEleve {
  // True marks a bound to be moved. The two are kept apart so that a correct bound stays as it is
  // when the other is wrong.
  bool DateDebut = false;
  bool DateFin = false;
  bool Aucune() const { return !DateDebut && !DateFin; }
};

// Each bound of a row lies in the school year; a wrong one is moved to the
// year's nearest end.
class TVerificateurDatesDeRelationDansAnneesScolaire final
    : public TVerificationArticleMrvCorrectionModification<TypeRelationRessourceEleve> {
 public:
  using TVerificationArticleMrvCorrectionModification<
      TypeRelationRessourceEleve>::TVerificationArticleMrvCorrectionModification;
  const char* NomClasse() const override {
    return "TVerificateurDatesDeRelationDansAnneesScolaire";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    FErreurs = {};
    const TypeRelationRessourceEleve* relation = RelationEleve(FBaseXi, ANumeroArticle);
    if (!relation) return;
    const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXi);
    const TDateTime premiere = annee.GetPremiereDate();
    const TDateTime derniere = annee.GetDerniereDate();
    // Each bound is judged alone, and the first and last dates of the year are themselves allowed.
    FErreurs.DateDebut = relation->DateDebut < premiere || relation->DateDebut > derniere;
    FErreurs.DateFin = relation->DateFin < premiere || relation->DateFin > derniere;
    if (FErreurs.Aucune()) return;
    AErreur = GenerationErreurStandard(
        "La relation possède au moins une borne hors de l'année scolaire (" +
            DateRelationEleve(relation->DateDebut) + " - " + DateRelationEleve(relation->DateFin) +
            ")",
        ANumeroArticle);
  }

 protected:
  // Relies on the flags that Tester set for this same row. With a year from day 100 to 465, a row
  // from 90 to 500 becomes 100 to 465, and a row from 80 to 95, wholly before the year, becomes
  // 100 to 100.
  void CorrigerArticle(TypeRelationRessourceEleve& AArticle) override {
    const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXi);
    if (FErreurs.DateDebut) AArticle.DateDebut = Borner(AArticle.DateDebut, annee);
    if (FErreurs.DateFin) AArticle.DateFin = Borner(AArticle.DateFin, annee);
  }

 private:
  static TDateTime Borner(TDateTime ADate, const TParametresAnnee& AAnnee) {
    if (ADate < AAnnee.GetPremiereDate()) return AAnnee.GetPremiereDate();
    if (ADate > AAnnee.GetDerniereDate()) return AAnnee.GetDerniereDate();
    return ADate;
  }
  TBornesRelationEleve FErreurs;
};

// A row that does not meet the school year at all goes.
class TVerificateurRelationDansAnneesScolaire final
    : public TVerificationArticleMrvCorrectionSuppression {
 public:
  using TVerificationArticleMrvCorrectionSuppression::TVerificationArticleMrvCorrectionSuppression;
  const char* NomClasse() const override { return "TVerificateurRelationDansAnneesScolaire"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeRelationRessourceEleve* relation = RelationEleve(FBaseXi, ANumeroArticle);
    if (!relation) return;
    const auto& annee = ParametresDeBase<TParametresAnnee>(FBaseXi);
    // Two ranges meet when each starts no later than the other ends. With a year from 100 to 465,
    // a row from 90 to 100 touches the first day and stays, while one from 80 to 99 is reported.
    if (relation->DateDebut <= annee.GetDerniereDate() &&
        relation->DateFin >= annee.GetPremiereDate())
      return;
    AErreur = GenerationErreurStandard("La relation est hors année scolaire (" +
                                           DateRelationEleve(relation->DateDebut) + " - " +
                                           DateRelationEleve(relation->DateFin) + ")",
                                       ANumeroArticle);
  }
};

// Each bound of a row lies in the pupil's presence in the establishment; a
// wrong one is moved to the presence's nearest end.
class TVerificateurDatesDeRelationCoherencePresenceEtab final
    : public TVerificationArticleMrvCorrectionModification<TypeRelationRessourceEleve> {
 public:
  using TVerificationArticleMrvCorrectionModification<
      TypeRelationRessourceEleve>::TVerificationArticleMrvCorrectionModification;
  const char* NomClasse() const override {
    return "TVerificateurDatesDeRelationCoherencePresenceEtab";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    FErreurs = {};
    const TypeRelationRessourceEleve* relation = RelationEleve(FBaseXi, ANumeroArticle);
    auto& eleves = TableDeBase<TXiEleve>(FBaseXi);
    // Without a known pupil there is no presence to compare with, so the row passes here; a broken
    // pupil number is left to the corrector declared for NumeroEleve.
    if (!relation || !eleves.ArticleExiste(relation->NumeroEleve)) return;
    const TypeEleve& eleve = eleves.Donnees(relation->NumeroEleve);
    FEntree = eleve.DateEntreeEtablissement;
    FSortie = eleve.DateSortieEtablissement;
    FErreurs.DateDebut = !Present(relation->DateDebut);
    FErreurs.DateFin = !Present(relation->DateFin);
    if (FErreurs.Aucune()) return;
    AErreur = GenerationErreurStandard(
        "La relation possède au moins une borne non compatible avec la présence de l'élève dans "
        "l'établissement Relation : (" +
            DateRelationEleve(relation->DateDebut) + " - " + DateRelationEleve(relation->DateFin) +
            "), Présence : (" + DateRelationEleve(FEntree) + " - " +
            (FSortie > 0 ? DateRelationEleve(FSortie) : std::string("...")) +
            "), Élève : " + NomEleveDeRelation(FBaseXi, relation->NumeroEleve),
        ANumeroArticle);
  }

 protected:
  // With an entry on day 200 and no exit, a row from 150 to 300 becomes 200 to 300; its end was
  // not flagged and is left alone.
  void CorrigerArticle(TypeRelationRessourceEleve& AArticle) override {
    if (FErreurs.DateDebut) AArticle.DateDebut = Borner(AArticle.DateDebut);
    if (FErreurs.DateFin) AArticle.DateFin = Borner(AArticle.DateFin);
  }

 private:
  // Both ends are included. An exit date of 0 or less means that none is set, and the presence
  // then has no end.
  bool Present(TDateTime ADate) const {
    return ADate >= FEntree && (FSortie <= 0 || ADate <= FSortie);
  }
  TDateTime Borner(TDateTime ADate) const {
    if (ADate < FEntree) return FEntree;
    // Needs the same guard on FSortie as Present: without it, an unset exit of 0 would pull later
    // dates back to 0.
    if (FSortie > 0 && ADate > FSortie) return FSortie;
    return ADate;
  }
  TBornesRelationEleve FErreurs;
  // On an early return of Tester these keep the previous pupil's dates, but the flags have been
  // reset by then, so CorrigerArticle moves nothing.
  TDateTime FEntree = 0;
  TDateTime FSortie = 0;
};

// No pupil belongs to the placeholder class, group or class part.
class TVerificateurAucuneRessourceBidon final
    : public TVerificationArticleMrvCorrectionSuppression {
 public:
  using TVerificationArticleMrvCorrectionSuppression::TVerificationArticleMrvCorrectionSuppression;
  const char* NomClasse() const override { return "TVerificateurAucuneRessourceBidon"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TypeRelationRessourceEleve* relation = RelationEleve(FBaseXi, ANumeroArticle);
    // A row with no resource leaves first, so it cannot match a placeholder whose number is 0.
    if (!relation || relation->NumeroRessource == 0) return;
    // Stays null unless the resource is the placeholder of its own kind; the number alone does not
    // tell which table it belongs to. Groups are covered although the kind check refuses them,
    // since this check can also run alone. The texts must take the pupil, first date and last date
    // in the order given to Formater.
    const char* format = nullptr;
    if (relation->GenreRessource == Classe &&
        relation->NumeroRessource == TableDeBase<TXiClasse>(FBaseXi).ClasseBidon())
      format = "L'élève %s est présent dans la classe bidon du %s au %s.";
    else if (relation->GenreRessource == Groupe &&
             relation->NumeroRessource == TableDeBase<TXiGroupe>(FBaseXi).GroupeBidon())
      format = "L'élève %s est présent dans le groupe bidon du %s au %s.";
    else if (relation->GenreRessource == PartieDivision &&
             relation->NumeroRessource == TableDeBase<TXiPartieDeClasse>(FBaseXi).NumeroPartieVide)
      format = "L'élève %s est présent dans le partie de classe bidon du %s au %s.";
    if (!format) return;
    AErreur = GenerationErreurStandard(
        Formater(format,
                 {NomEleveDeRelation(FBaseXi, relation->NumeroEleve),
                  DateRelationEleve(relation->DateDebut), DateRelationEleve(relation->DateFin)}),
        ANumeroArticle);
  }
};

// Builds a fresh check for each call and passes its ownership to CorrigerUnitaire. The check type
// must be constructible from the base alone.
template <class C>
void CorrigerRelationsEleve(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurRelationRessourceEleve>(
      ABase, std::make_unique<C>(ABase), AErreurMere);
}

}  // namespace

TVerificateurRelationRessourceEleve_Base::TVerificateurRelationRessourceEleve_Base(
    TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiRelationRessourceEleve>(ABase)) {}

// A membership means nothing without its pupil or its resource, so a broken reference on either
// field removes the row instead of replacing the number.
void TVerificateurRelationRessourceEleve_Base::AjouterVerificateurs() {
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroRessource"));
  DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>("NumeroEleve"));
}

// TVerificateurRelationDansAnneesScolaire is not added here, so in this list a row wholly outside
// the year has both bounds moved to the year's nearest end. The check for reversed dates is added
// before the two that move bounds, because a move can hide the fault: with a year ending on day
// 465, a row from 600 to 500 would become 465 to 465.
void TVerificateurRelationRessourceEleve::AjouterVerificateurs() {
  TVerificateurRelationRessourceEleve_Base::AjouterVerificateurs();
  AjouterVerificationArticle(
      std::make_unique<TVerificateurGenreRessourceDeRelationRessourceEleve>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurParenteRessourceDeRelationRessourceEleve>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurPresenceSimultanneeEleveDansPartiesGAEVSoeurs>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurCoherenceDateRelationRessource>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurDatesDeRelationDansAnneesScolaire>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurDatesDeRelationCoherencePresenceEtab>(FBaseXi));
  AjouterVerificationArticle(std::make_unique<TVerificateurAucuneRessourceBidon>(FBaseXi));
}

void TVerificateurRelationRessourceEleve::VerifierAucuneRelationRessourceAvecRessourceBidon(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  CorrigerRelationsEleve<TVerificateurAucuneRessourceBidon>(ABase, AErreurMere);
}

// Moves bounds and deletes nothing. A row wholly outside the year ends up as a single date inside
// it, which VerifierRelationRessourceEleveDansAnneeScolaire then accepts. If such rows must be
// deleted, that method has to run before this one.
void TVerificateurRelationRessourceEleve::VerifierBornesDeRelationRessourceEleve(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  CorrigerRelationsEleve<TVerificateurDatesDeRelationDansAnneesScolaire>(ABase, AErreurMere);
}

// Moves bounds to the pupil's own stay instead of the school year; rows whose pupil does not exist
// are left untouched.
void TVerificateurRelationRessourceEleve::VerifierBornesDeRelationRessourceElevePresenceEtab(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  CorrigerRelationsEleve<TVerificateurDatesDeRelationCoherencePresenceEtab>(ABase, AErreurMere);
}

// Deletes rows that miss the year entirely. A row that crosses one end of the year is kept, with
// its bounds unchanged.
void TVerificateurRelationRessourceEleve::VerifierRelationRessourceEleveDansAnneeScolaire(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  CorrigerRelationsEleve<TVerificateurRelationDansAnneesScolaire>(ABase, AErreurMere);
}

}  // namespace calvane
