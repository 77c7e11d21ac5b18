/*
 * Replaces one week's membership of a support-group part with the pupils a teacher chose. The
 * entry is read and the checks are made first, so a refusal returns before any write. The lesson's
 * links lead to its support part, the part to its class, and the class to the pupils who may be
 * chosen. Within one transaction, the class is cleared from the partition's parts for that week,
 * and the chosen pupils get a new row in the lesson's part.
 */
#include "tools/serveurdonnees/ElevesGAEVDemoEssai.h"

#include <cstdint>
#include <set>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeCoursDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"

namespace calvane {

namespace {

// Takes the pupil out of the part from ADebut to AFin: each of his memberships that meets those
// days keeps, under its own identifier, what lies before them, or else what lies after them;
// what lies after them besides becomes a membership of its own.
void RetirerDePartie(TXiRelationRessourceEleve& ARelations, uint32_t AEleve, uint32_t APartie,
                     TDateTime ADebut, TDateTime AFin) {
  for (const uint32_t numero : ARelations.RelationsDEleveEtRessource(
           AEleve, TypeGenreRessource::PartieDivision, APartie, ADebut, AFin)) {
    // A copy, because the row is deleted or rewritten below while its first dates are still needed
    // for the second piece.
    const TypeRelationRessourceEleve relation = ARelations.Donnees(numero);
    if (!relation.CouvrePeriode(ADebut, AFin)) continue;
    const bool avant = relation.DateDebut < ADebut;
    const bool apres = relation.DateFin > AFin;
    if (!avant && !apres) {
      ARelations.Supprimer(numero);
      continue;
    }
    // With a removal of days 20 to 26, a membership of days 10 to 40 has both avant and apres
    // true: its row is cut to 10 to 19, and a new row takes 27 to 40. One of days 22 to 40 has
    // only apres true, and its row is cut to 27 to 40.
    TypeRelationRessourceEleve reste = relation;
    if (avant) {
      reste.DateFin = ADebut - 1;
    } else {
      reste.DateDebut = AFin + 1;
    }
    ARelations.Modifier(numero, reste);
    if (avant && apres) {
      TypeRelationRessourceEleve suite = relation;
      // An identifier of 0 keeps the new row from carrying the number of the one just modified.
      suite.Ident = 0;
      suite.DateDebut = AFin + 1;
      ARelations.Creer(suite);
    }
  }
}

}  // namespace

TResultatSaisieDemo AppliquerElevesGAEVDemo(const boost::json::object& ARacine) {
  auto lue = LireEntreeCoursDemo(ARacine, [](const TypeAutorisationModeEnseignant& ADroits) {
    return ADroits.GestionGAEVAutorisee;
  });
  if (auto* refus = std::get_if<TResultatSaisieDemo>(&lue)) return std::move(*refus);
  const TEntreeCoursDemo& entree = std::get<TEntreeCoursDemo>(lue);
  TBaseXiMrv* base = entree.Base;
  const uint32_t cours = entree.Cours;
  const int64_t semaine = entree.Semaine;
  const TypeDomaine& domaine = entree.Domaine;
  const boost::json::array* choisis = TJSONUtilitaire::GetTableau(entree.Donnees, "listeEleves");
  // A missing list is refused, while an empty one is accepted and takes the whole class out of the
  // partition's parts for that week.
  if (!base->RequetesEleve() || !choisis || choisis->size() > KMaxElevesGAEVDemo) return {};
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*base);
  if (!TableDeBase<TXiCours>(*base).Donnees(cours).DomaineCours.Contient(
          static_cast<int32_t>(semaine)))
    return {};
  // The lesson's first part of a support partition that week, and its class.
  auto& parties = TableDeBase<TXiPartieDeClasse>(*base);
  auto& partitions = TableDeBase<TXiPartition>(*base);
  uint32_t partie = 0;
  for (const uint32_t numero :
       liens.RessourcesDeCoursDeGenre(cours, TypeGenreRessource::PartieDivision, domaine).Items()) {
    // Article may give null here, so a link whose part or partition has no row is passed over.
    const TypePartieDeClasse* ligne = parties.Article(numero, 0);
    const TypePartition* partition =
        ligne ? partitions.Article(ligne->NumeroPartition, 0) : nullptr;
    if (partition && partition->Gaev) {
      partie = numero;
      break;
    }
  }
  if (partie == 0) return {};
  const TypePartieDeClasse ligne = parties.Donnees(partie);
  const auto& annee = ParametresDeBase<TParametresAnnee>(*base);
  const TDateTime debut = annee.DateDebutSemaine(static_cast<int32_t>(semaine));
  const TDateTime fin = annee.DateFinSemaine(static_cast<int32_t>(semaine));
  const std::vector<uint32_t> classe =
      base->RequetesEleve()->ElevesDeClasse(ligne.NumeroClasse, false, debut, fin).Items();
  const std::set<uint32_t> candidats(classe.begin(), classe.end());
  auto& tableEleves = TableDeBase<TXiEleve>(*base);
  std::set<uint32_t> presents;
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(choisis)) {
    const uint32_t eleve = LigneDeSaisieEssai(element, tableEleves, entree.Cryptage.get());
    if (!candidats.contains(eleve)) return {};
    presents.insert(eleve);
  }
  // The set drops repeats, so the sizes differ when a pupil is listed twice: three rows naming two
  // pupils give 2 against 3, and the entry is refused.
  if (presents.size() != choisis->size()) return {};

  auto& relations = TableDeBase<TXiRelationRessourceEleve>(*base);
  const std::vector<uint32_t> soeurs = parties.NumerosPartiesDePartition(ligne.NumeroPartition);
  // Built before the first write and asked for its commands only after the transaction has ended.
  TChangementsLignesDemo lignes({&relations});
  DansTransactionDemo(*base, [&] {
    // Runs over the class rather than the chosen pupils, since those left out must lose their
    // places too.
    for (const uint32_t eleve : candidats) {
      for (const uint32_t autre : soeurs)
        if (autre != partie || !presents.contains(eleve))
          RetirerDePartie(relations, eleve, autre, debut, fin);
      if (!presents.contains(eleve)) continue;
      // One membership over the whole week, whatever part of it he had.
      RetirerDePartie(relations, eleve, partie, debut, fin);
      TypeRelationRessourceEleve dansPartie = relations.NouvelArticle();
      dansPartie.GenreRessource = TypeGenreRessource::PartieDivision;
      dansPartie.NumeroRessource = partie;
      dansPartie.NumeroEleve = eleve;
      dansPartie.DateDebut = debut;
      dansPartie.DateFin = fin;
      relations.Creer(dansPartie);
    }
  });
  return {lignes.Commandes(), {}};
}

}  // namespace calvane
