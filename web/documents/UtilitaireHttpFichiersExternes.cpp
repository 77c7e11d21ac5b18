/*
 * Writes lists of pupils' attached documents and of assignment corrections into XML nodes, and the
 * size limit for attachments into XML or JSON. Both document lists start from the pupil's document
 * numbers, gather the event links of those documents in one pass over the links table, and then
 * look each document up in the result. The corrections list instead walks the links between
 * assignments and services, once per service. The methods keep nothing between calls and read the
 * base afresh each time.
 */
#include "web/documents/UtilitaireHttpFichiersExternes.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"
#include "sessions/reponses/XmlUtilitaireXi.h"

namespace calvane {

namespace {

using TNoeuds = TXmlNoeudsReponse;

// A pupil's document is shown under the label it is published with.
class TXmlUtilitaireXiDocJointEleve : public TXmlUtilitaireXi {
 public:
  // The base class receives no label source of its own here, since StrLibelle is overridden below.
  // The XML data is only referred to and must outlive the builder.
  TXmlUtilitaireXiDocJointEleve(TXiDocJointEleve& ADocuments, const TXmlDonnee& AXmlDonnee)
      : TXmlUtilitaireXi(ADocuments, nullptr), FDocuments(ADocuments) {
    SetXmlDonnee(&AXmlDonnee);
  }
  std::string StrLibelle(uint32_t ANumero) const override {
    return FDocuments.ArticleExiste(ANumero) ? FDocuments.Donnees(ANumero).LienExterne.LibellePublie
                                             : std::string();
  }

 private:
  TXiDocJointEleve& FDocuments;
};

// The links of a pupil's documents to events, read once per call: the links table has no
// lookup by document.
std::multimap<uint32_t, const TypeRelationDocJointEleveEvenementVS*> LiensParDocument(
    TXiRelationDocJointEleveEvenementVS& ALiens, const std::vector<uint32_t>& ADocuments) {
  // The map holds the addresses of link rows, not copies, so it is meant to be used at once,
  // before the links table changes.
  std::multimap<uint32_t, const TypeRelationDocJointEleveEvenementVS*> liens;
  if (ADocuments.empty()) return liens;
  // Sorted for the binary search below. Sorting a copy keeps the caller's order, which is the
  // order the nodes are written in.
  const std::vector<uint32_t> tries = [&] {
    std::vector<uint32_t> v = ADocuments;
    std::sort(v.begin(), v.end());
    return v;
  }();
  for (uint32_t numero : ALiens) {
    const TypeRelationDocJointEleveEvenementVS& lien = ALiens.Donnees(numero);
    // Keeps only links to the wanted documents. For documents {9, 4} the sorted copy is {4, 9}: a
    // link to 4 is kept, a link to 7 is passed over.
    if (std::binary_search(tries.begin(), tries.end(), lien.NumeroDocJointEleve))
      liens.emplace(lien.NumeroDocJointEleve, &lien);
  }
  return liens;
}

}  // namespace

void TUtilitaireHttpFichiersExternes::AjouterDocumentsDEvenement(
    const TNoeudXml& AParent, uint32_t AEleve, uint32_t AEvenement,
    TypeGenreEvenementVS AGenreEvenement) const {
  auto& documents = TableDeBase<TXiDocJointEleve>(FBaseXi);
  const TXmlUtilitaireXiDocJointEleve utilitaire(documents, FXmlDonnee);
  const std::vector<uint32_t> numeros = documents.DocumentsDEleve(AEleve);
  const auto liens =
      LiensParDocument(TableDeBase<TXiRelationDocJointEleveEvenementVS>(FBaseXi), numeros);
  for (uint32_t numero : numeros) {
    if (!documents.ArticleExiste(numero)) continue;
    // A document without links gives an empty range, for which any_of is false.
    const auto [debut, fin] = liens.equal_range(numero);
    // Kind and number must match on the same link, as the event is identified by the pair. A
    // document linked twice to the event still gives one node.
    const bool lie = std::any_of(debut, fin, [&](const auto& ALien) {
      return ALien.second->GenreEvenementVS == AGenreEvenement &&
             ALien.second->NumeroEvenementVS == AEvenement;
    });
    if (lie)
      TNoeuds::CreerNoeudArticle(utilitaire, AParent, "PieceJointe", numero,
                                 documents.Donnees(numero).LienExterne.NatureDocument);
  }
}

void TUtilitaireHttpFichiersExternes::AjouterListeDocumentsEleve(
    const TNoeudXml& AParent, uint32_t AEleve, TypeGenreEvenementVS AGenreEvenement) const {
  auto& documents = TableDeBase<TXiDocJointEleve>(FBaseXi);
  const TXmlUtilitaireXiDocJointEleve utilitaire(documents, FXmlDonnee);
  // Created before the loop, so a pupil without documents gets an empty list and not a missing
  // one.
  const TNoeudXml liste = TNoeuds::CreerNoeud(AParent, "ListeDJEleve");
  const std::vector<uint32_t> numeros = documents.DocumentsDEleve(AEleve);
  const auto liens =
      LiensParDocument(TableDeBase<TXiRelationDocJointEleveEvenementVS>(FBaseXi), numeros);
  for (uint32_t numero : numeros) {
    if (!documents.ArticleExiste(numero)) continue;
    const TypeDocJointEleve& document = documents.Donnees(numero);
    const auto [debut, fin] = liens.equal_range(numero);
    // The kind does not filter the list; it only sets a flag on each document.
    const bool duGenre = std::any_of(debut, fin, [&](const auto& ALien) {
      return ALien.second->GenreEvenementVS == AGenreEvenement;
    });
    const TNoeudXml noeud = TNoeuds::CreerNoeudArticle(utilitaire, liste, "PieceJointe", numero,
                                                       document.LienExterne.NatureDocument);
    TNoeuds::CreerBoolean(noeud, "EstDuGenreEvnt", duGenre);
    TNoeuds::CreerDateTime(noeud, "DateCreation", document.DateCreation, true);
    // Counts links of every kind. A document with three links, two of them of the asked kind, has
    // the flag true and a count of 3.
    TNoeuds::CreerCardinal(noeud, "NbRelations", static_cast<uint32_t>(std::distance(debut, fin)));
    TNoeuds::CreerCardinal(noeud, "GenreEvntVS", AGenreEvenement);
  }
}

namespace {

// A setting of 2048 gives 2048000. A setting of 5000000 would give 5000000000 and is held at
// 4294967295, a negative one gives 0, and so does a missing configuration block.
uint32_t TailleMaxDocJoint(TBaseXiMrv& ABaseXi) {
  const TParametresConfiguration* configuration = ABaseXi.Blocs().Configuration;
  const int64_t taille = configuration ? configuration->GetTailleMaxDocJointEtablissement() : 0;
  // Computed wide so that a large setting cannot wrap round.
  return static_cast<uint32_t>(std::clamp<int64_t>(taille * 1000, 0, UINT32_MAX));
}

}  // namespace

void TUtilitaireHttpFichiersExternes::AjouterTailleMaxDocJoint(boost::json::object& AParent) const {
  TXmlUtilitaireProduit::CreerCardinal(AParent, "TailleMaxDocJoint", TailleMaxDocJoint(FBaseXi));
}

void TUtilitaireHttpFichiersExternes::AjouterTailleMaxDocJoint(const TNoeudXml& AParent) const {
  TNoeuds::CreerCardinal(AParent, "TailleMaxDocJoint", TailleMaxDocJoint(FBaseXi));
}

void TUtilitaireHttpFichiersExternes::AjouterListeCorriges(const TNoeudXml& AParent,
                                                           uint32_t AService,
                                                           uint32_t APeriode) const {
  const TNoeudXml liste = TNoeuds::CreerNoeud(AParent, "ListeCorriges");
  auto& services = TableDeBase<TXiService>(FBaseXi);
  // The service itself comes first and is kept even without a row of its own. The test in the loop
  // stops it from being added again should it be listed among its sub-services.
  std::vector<uint32_t> duService{AService};
  if (services.ArticleExiste(AService))
    for (uint32_t sousService : services.ListerSousServices(AService))
      if (sousService != AService) duService.push_back(sousService);
  auto& liens = TableDeBase<TXiRelationDevoirService>(FBaseXi);
  auto& devoirs = TableDeBase<TXiDevoir>(FBaseXi);
  TXmlUtilitaireXi utilitaire(devoirs, nullptr);
  utilitaire.SetXmlDonnee(&FXmlDonnee);
  std::vector<uint32_t> ecrits;
  // The links table is read in full for each service, so the cost grows with services times links.
  // Assignments come out grouped by service.
  for (uint32_t service : duService)
    for (uint32_t numero : liens) {
      const TypeRelationDevoirService& lien = liens.Donnees(numero);
      if (lien.NumeroService != service) continue;
      // Period 0 means no filter. With period 3, a link whose principal period is 1 and secondary
      // period is 3 is kept.
      if (APeriode != 0 && lien.NumeroPeriodeNotationPrincipale != APeriode &&
          lien.NumeroPeriodeNotationSecondaire != APeriode)
        continue;
      // An assignment reached through two services is listed once.
      if (std::find(ecrits.begin(), ecrits.end(), lien.NumeroDevoir) != ecrits.end()) continue;
      TypeDevoir devoir;
      devoirs.LireArticle(lien.NumeroDevoir, devoir);
      // An assignment without a correction file is skipped and not remembered, so it may be read
      // again through another service.
      if (devoir.NumeroFichierExterneCorrige == 0) continue;
      // The correction's label is passed explicitly for the node.
      TNoeuds::CreerNoeudArticle(utilitaire, liste, "Devoir", lien.NumeroDevoir, -1,
                                 devoir.LibelleCorrige);
      ecrits.push_back(lien.NumeroDevoir);
    }
}

}  // namespace calvane
