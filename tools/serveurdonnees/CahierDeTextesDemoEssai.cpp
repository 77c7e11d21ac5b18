/*
 * Carries out a homework entry received as JSON on the kept demonstration base, and returns the
 * packets that announce the created rows to the clients. The entry is first resolved and checked
 * without touching the base: the session's cipher, the lesson and its week, then each homework
 * with its quiz and documents. The services then create the rows in one transaction. What they
 * created is found by comparing the tables' row numbers before and after, so the snapshots must be
 * taken before the transaction starts. An entry that is refused yields no value, and the base's
 * image must have been made beforehand.
 */
#include "tools/serveurdonnees/CahierDeTextesDemoEssai.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "foundation/basestockee/RuzXiClientServeur.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ExecutionQCMDevoirDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/ServicesCahierDeTextesDemoEssai.h"
#include "web/fichiers/GenerationPageHtml.h"

namespace calvane {

namespace {

// The sort is required by Nouveaux, whose set_difference gives a meaningful result only on two
// ascending lists.
std::vector<uint32_t> Numeros(const TCustomXi& ATable) {
  const TypeListeCardinal numeros = ATable.ListeNumeros();
  std::vector<uint32_t> tries(numeros.begin(), numeros.end());
  std::sort(tries.begin(), tries.end());
  return tries;
}

// Gives the rows created since the snapshot AAvant, in ascending order: with 3 and 5 before and 3,
// 5, 8 and 9 now, it returns 8 and 9. AAvant must come from Numeros on the same table.
std::vector<uint32_t> Nouveaux(const TCustomXi& ATable, const std::vector<uint32_t>& AAvant) {
  std::vector<uint32_t> nouveaux;
  const std::vector<uint32_t> apres = Numeros(ATable);
  std::set_difference(apres.begin(), apres.end(), AAvant.begin(), AAvant.end(),
                      std::back_inserter(nouveaux));
  return nouveaux;
}

// A homework to make, with the documents to attach to it: the new ones, their names and their
// bytes, and those the teacher gave before.
struct TTravailDemo {
  // Only its text and its due date are filled from the entry and passed on to the services.
  TypeTravailAFaire Travail;
  std::vector<std::pair<std::string, std::vector<uint8_t>>> Documents;
  std::vector<uint32_t> DocumentsDonnes;
  // The teacher's quiz the homework is done with, 0 for none.
  uint32_t QCM = 0;
};

// What a homework's documents are read with: the teacher's documents and the session's cipher
// of their rows, the teacher (0 when the entry is not a teacher's) and the entry's files.
struct TLectureDocumentsDemo {
  // Nothing here is owned: the table, the cipher and the files belong to the caller and must
  // outlive the reading.
  TXiDocumentJoint& Documents;
  TCryptageXml* Cryptage;
  uint32_t Professeur;
  const TFichiersSaisieDemo& Fichiers;
};

// The documents a homework names: each new one with the bytes of the file the entry carries,
// each given before a document of the teacher's own; false when one does not read, names no
// file of the entry, has a name that would choose a path or is another's.
bool LireDocumentsDeTravail(const boost::json::object* ATravail,
                            const TLectureDocumentsDemo& ALecture, TTravailDemo& ATravailDemo) {
  auto& documents = ATravailDemo.Documents;
  // A homework without the list is accepted from anyone. Once the list is there, even empty, the
  // entry must come from a recognised teacher, since Professeur 0 is refused just below.
  if (!ATravail || !ATravail->contains("ListeDocumentsJoints")) return true;
  const boost::json::array* liste = TJSONUtilitaire::GetTableau(ATravail, "ListeDocumentsJoints");
  if (!liste || liste->size() > KMaxDocumentsTravailDemo || ALecture.Professeur == 0) return false;
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(liste)) {
    // The member "N" tells a document given before from a new one, which comes with a file
    // identifier and a name instead.
    if (element->contains("N")) {
      const uint32_t donne = LigneDeSaisieEssai(element, ALecture.Documents, ALecture.Cryptage);
      // The test for 0 comes first so that Donnees is read only for a row that was found. The same
      // document given twice for one homework refuses the entry.
      if (donne == 0 || ALecture.Documents.Donnees(donne).NumeroProfesseur != ALecture.Professeur ||
          std::find(ATravailDemo.DocumentsDonnes.begin(), ATravailDemo.DocumentsDonnes.end(),
                    donne) != ATravailDemo.DocumentsDonnes.end())
        return false;
      ATravailDemo.DocumentsDonnes.push_back(donne);
      continue;
    }
    // "IDFichier" is the key of the bytes among the entry's files, and "L" the name the document
    // will bear.
    std::string identifiant, nom;
    // Read whole: a longer name is refused, not cut.
    if (!TJSONUtilitaire::GetString(element, "IDFichier", 0, identifiant) ||
        identifiant.size() > 64 || !TJSONUtilitaire::GetString(element, "L", 0, nom) ||
        !NomDocumentJointDemoValide(nom))
      return false;
    const auto fichier = ALecture.Fichiers.find(identifiant);
    if (fichier == ALecture.Fichiers.end()) return false;
    // Two new documents of one homework can't share a name. The comparison is byte for byte, so
    // names that differ only by case both pass, and the names of documents given before are not
    // compared.
    for (const auto& [autre, octets] : documents)
      if (autre == nom) return false;
    // The bytes are copied because the entry's files are read-only here, and two documents with
    // different names may point to the same file.
    documents.emplace_back(std::move(nom),
                           std::vector<uint8_t>(fichier->second.begin(), fichier->second.end()));
  }
  // Each element read adds one document to one of the two lists, so a smaller total means that
  // GetItemsObject left an element out: 2 documents read from a list of 3 refuse the entry.
  return documents.size() + ATravailDemo.DocumentsDonnes.size() == liste->size();
}

}  // namespace

bool NomDocumentJointDemoValide(std::string_view ANom) {
  // The length is counted in bytes, so an accented letter in UTF-8 counts for two. A name made
  // only of dots is refused because "." and ".." designate folders.
  if (ANom.empty() || ANom.size() > KLongueurMaxNomDocumentDemo ||
      ANom.find_first_not_of('.') == std::string_view::npos)
    return false;
  // The slashes and the colon could lead to another folder or drive.
  constexpr std::string_view KInterdits = "?*,\"~/\\<>:|";
  for (const char caractere : ANom) {
    // char may be signed: the first byte of "é" in UTF-8, 0xC3, would then be -61, below 0x20, and
    // accented names would be refused as if they held control characters.
    const auto octet = static_cast<unsigned char>(caractere);
    if (octet < 0x20 || octet == 0x7F || KInterdits.find(caractere) != std::string_view::npos)
      return false;
  }
  return true;
}

std::optional<std::vector<std::vector<uint8_t>>> AppliquerCahierDeTextesDemo(
    const boost::json::object& ARacine) {
  // With no files, an entry that brings a new document is refused, while documents given before
  // can still be attached.
  return AppliquerCahierDeTextesDocumentsDemo(ARacine, {});
}

std::optional<std::vector<std::vector<uint8_t>>> AppliquerCahierDeTextesDocumentsDemo(
    const boost::json::object& ARacine, const TFichiersSaisieDemo& AFichiers) {
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return std::nullopt;
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  const boost::json::array* liste = TJSONUtilitaire::GetTableau(donnees, "ListeTravailAFaire");
  // The range is checked on the 64-bit value, before the conversions to int32_t below: 4294967299,
  // for instance, could otherwise turn into week 3.
  int64_t semaine = 0;
  if (!liste || liste->empty() || liste->size() > KMaxTravauxSaisieDemo ||
      !TJSONUtilitaire::GetInteger(donnees, "NumeroSemaine", semaine) || semaine < 1 ||
      semaine > 62)
    return std::nullopt;
  auto& tableCours = TableDeBase<TXiCours>(*base);
  const uint32_t cours =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Cours"), tableCours, cryptage->get());
  // The lesson must take place in the week of the entry, and its row is read only once it has been
  // found.
  if (cours == 0 || !tableCours.Donnees(cours).DomaineCours.Contient(static_cast<int32_t>(semaine)))
    return std::nullopt;

  // Every homework is read before anything changes: an entry is carried out whole or not at all.
  // A document belongs to the teacher who enters it.
  const TLectureDocumentsDemo lecture{
      TableDeBase<TXiDocumentJoint>(*base), cryptage->get(),
      UtilisateurDeSaisieEssai(ARacine, KGenreEnseignant, TableDeBase<TXiProfesseur>(*base),
                               cryptage->get()),
      AFichiers};
  const uint32_t professeur = lecture.Professeur;
  std::vector<TTravailDemo> travaux;
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(liste)) {
    std::string texte;
    TTravailDemo travail;
    if (!TJSONUtilitaire::GetString(element, "Descriptif", KLongueurMaxTravailDemo, texte) ||
        texte.empty() ||
        !TJSONUtilitaire::GetDateTime(element, "PourLe", false, travail.Travail.Date) ||
        travail.Travail.Date <= 0 || !LireDocumentsDeTravail(element, lecture, travail))
      return std::nullopt;
    // Only the teacher's text goes through TexteHtml. The paragraph marks are added afterwards, or
    // they would be converted as text themselves.
    travail.Travail.Libelle = "<p>" + TGenerationPageHtml::TexteHtml(texte) + "</p>";
    // Without this member the homework simply has no quiz. With it, a quiz that can't be resolved
    // for this teacher refuses the whole entry.
    if (element->contains("ExecutionQCM")) {
      travail.QCM = QCMDuProfesseurDemo(
          *base,
          TJSONUtilitaire::GetObjet(TJSONUtilitaire::GetObjet(element, "ExecutionQCM"), "QCM"),
          cryptage->get(), professeur);
      if (travail.QCM == 0) return std::nullopt;
    }
    travaux.push_back(std::move(travail));
  }
  // As for the documents, a lower count means that an element of the list was not read as a
  // homework.
  if (travaux.size() != liste->size()) return std::nullopt;
  TServicesCahierDeTextesDemo* services = ServicesCahierDeTextesDemo(*base);
  if (!services) return std::nullopt;

  auto& cahiers = TableDeBase<TXiCahierDeTexte>(*base);
  auto& tableTravaux = TableDeBase<TXiTravailAFaire>(*base);
  auto& liens = TableDeBase<TXiRelationCahierDeTexteElement>(*base);
  // The homework table has no snapshot of its own: new homeworks are reached later through the new
  // links that name them.
  const std::vector<uint32_t> cahiersAvant = Numeros(cahiers);
  const std::vector<uint32_t> liensAvant = Numeros(liens);
  auto& fichiers = TableDeBase<TXiFichierExterne>(*base);
  auto& documents = TableDeBase<TXiDocumentJoint>(*base);
  auto& liensDocuments = TableDeBase<TXiRelationDocumentJointTAF>(*base);
  const std::vector<uint32_t> fichiersAvant = Numeros(fichiers);
  const std::vector<uint32_t> documentsAvant = Numeros(documents);
  const std::vector<uint32_t> liensDocumentsAvant = Numeros(liensDocuments);
  auto& executions = TableDeBase<TXiExecutionQCM>(*base);
  const std::vector<uint32_t> executionsAvant = Numeros(executions);
  // A book created for this entry covers this single week.
  TypeDomaine domaine;
  domaine.AjouterSemaine(static_cast<int32_t>(semaine));
  try {
    // One transaction: a refused homework leaves the entry as it was.
    services->Cahiers->EnTransaction([&]() -> TRef<IResultat> {
      // One book serves a lesson and a week, so a second entry adds its homeworks to the first
      // one's book. Only a book created here is published; one found keeps its publication state.
      uint32_t cahier = cahiers.CahierDeCoursEtSemaine(cours, static_cast<int32_t>(semaine));
      if (cahier == 0) {
        services->Cahiers->Creer(cours, domaine, cahier);
        services->Cahiers->ModifierPublication(cahier, true);
      }
      for (const TTravailDemo& travail : travaux) {
        uint32_t numero = 0, lien = 0;
        // numero and lien are filled by this call: the documents are attached to the homework
        // through numero, and the quiz run is tied to it through lien, so the call must come
        // first.
        services->Travaux->CreerDeCahierDeTexte(cahier, G2_AFaire, travail.Travail.Libelle,
                                                travail.Travail.Date, numero, lien);
        // The homework's quiz opens today and closes with the day it is due.
        uint32_t execution = 0;
        // Dates count in days with the time as the fraction, so floor brings now back to midnight:
        // 45000.6 gives 45000.
        if (travail.QCM != 0)
          services->Executions->CreerDefault(
              travail.QCM, std::floor(TUtilitaireDateTime::Maintenant()), travail.Travail.Date,
              MQZ_NoteSans, 0, lien, execution);
        // The binder given to the service names the homework's book. The numbers it returns are
        // left unused, since the created rows are found from the snapshots.
        for (const auto& [nom, octets] : travail.Documents) {
          uint32_t contenu = 0, cahierCree = 0, dossierCree = 0, document = 0;
          TypeClasseurEdition classeur;
          classeur.NumeroClasseur = cahier;
          services->Documents->CreerAvecElement(professeur, "", nom, octets, DJ_Fichier,
                                                tGECDT_TravailAFaire, contenu, numero, classeur,
                                                cahierCree, dossierCree, document);
        }
        // These documents already have their row and file, so they are only attached, with no name
        // or bytes to give.
        for (const uint32_t donne : travail.DocumentsDonnes) {
          uint32_t contenu = 0, cahierCree = 0, dossierCree = 0;
          TypeClasseurEdition classeur;
          classeur.NumeroClasseur = cahier;
          services->Documents->AjouterAElement(donne, professeur, tGECDT_TravailAFaire, contenu,
                                               numero, classeur, cahierCree, dossierCree);
        }
      }
      return {};
    });
  } catch (const std::exception&) {
    return std::nullopt;
  }

  // The clients learn the new rows in the order they refer to each other.
  std::vector<std::vector<uint8_t>> commandes;
  // Packets are kept in the order of the calls, which is the order the clients receive them in. A
  // false return means that CommandeArticleDemo had no packet for the row.
  auto commande = [&](const TXiClientServeur_& ATable, uint32_t ANumero) {
    std::optional<std::vector<uint8_t>> paquet =
        CommandeArticleDemo(ATable, TRuzXiClientServeur_::kCreation, ANumero);
    // Moving the bytes out leaves the optional engaged, so has_value below still tells whether
    // there was a packet.
    if (paquet) commandes.push_back(std::move(*paquet));
    return paquet.has_value();
  };
  // A book that already existed is not announced: only created rows are.
  for (const uint32_t cahier : Nouveaux(cahiers, cahiersAvant))
    if (!commande(cahiers, cahier)) return std::nullopt;
  // The link names both the book, sent above, and the homework, which therefore goes just before
  // it.
  for (const uint32_t lien : Nouveaux(liens, liensAvant))
    if (!commande(tableTravaux, liens.Donnees(lien).NumeroElementCDT) || !commande(liens, lien))
      return std::nullopt;
  // A document's file before the document, the document before what attaches it.
  for (const uint32_t fichier : Nouveaux(fichiers, fichiersAvant))
    if (!commande(fichiers, fichier)) return std::nullopt;
  for (const uint32_t document : Nouveaux(documents, documentsAvant))
    if (!commande(documents, document)) return std::nullopt;
  for (const uint32_t lien : Nouveaux(liensDocuments, liensDocumentsAvant))
    if (!commande(liensDocuments, lien)) return std::nullopt;
  // The runs come last because each was created with the number of a homework's link, which the
  // clients have by then.
  for (const uint32_t execution : Nouveaux(executions, executionsAvant))
    if (!commande(executions, execution)) return std::nullopt;
  return commandes;
}

}  // namespace calvane
