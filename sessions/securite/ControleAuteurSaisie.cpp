/*
 * Checks, before a teacher's write goes on, that the rows it takes up are his. The kind given at
 * construction selects one of three checks: attached documents, a detached homework-book entry, or
 * a school-life file. Each one reads the "donnees" part of the parameters, turns the identifiers
 * into row numbers through LigneElementSaisie and compares the row's teacher with the session's
 * user. A row number of 0, which also stands for an absent table, fails the check. Failures are
 * reported through Refuser with the name of what was refused.
 */
#include "sessions/securite/ControleAuteurSaisie.h"

#include <boost/json.hpp>

#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "sessions/reponses/LecteurParametresHttp.h"
#include "sessions/securite/LigneElementSaisie.h"
#include "sessions/securite/MembresSaisie.h"

namespace calvane {

namespace {

// As deep as the parameters may nest.
constexpr int KProfondeurMaxAuteur = TParametresHttpRequeteCP::KProfondeurMaxXmlParametres;

// Every element with an "N" of every array named "ListeDocumentsJoints" under AValeur is a
// document of the teacher; false too when the parameters nest deeper than a reader follows.
bool DocumentsDuProfesseur(const boost::json::value& AValeur, TXiDocumentJoint* ADocuments,
                           TParametresHttpSession& ASession, uint32_t AProfesseur,
                           int AProfondeur) {
  // The limit itself is still read; one level more fails the whole write rather than leaving a
  // part unread. Arrays count as a level too: from an object at depth 0, a member's array is at 1
  // and its elements at 2.
  if (AProfondeur > KProfondeurMaxAuteur) return false;
  if (const boost::json::array* liste = AValeur.if_array()) {
    for (const boost::json::value& element : *liste)
      if (!DocumentsDuProfesseur(element, ADocuments, ASession, AProfesseur, AProfondeur + 1))
        return false;
    return true;
  }
  const boost::json::object* objet = AValeur.if_object();
  // Strings, numbers, booleans and null hold no documents, so they pass.
  if (!objet) return true;
  for (const auto& membre : *objet) {
    if (TLecteurParametresHttp::NomsEquivalents(membre.key(), "ListeDocumentsJoints")) {
      if (const boost::json::array* documents = membre.value().if_array())
        for (const boost::json::value& document : *documents) {
          const boost::json::object* element = document.if_object();
          // Without an "N" the element names no existing row, so there is no author to compare.
          if (!element || !element->contains("N")) continue;
          const uint32_t numero =
              ADocuments ? LigneElementSaisie(*ADocuments, ASession, document) : 0;
          // The test for 0 comes first: it also covers a null ADocuments, which must not be
          // dereferenced.
          if (numero == 0 || ADocuments->Donnees(numero).NumeroProfesseur != AProfesseur)
            return false;
        }
    }
    // Also descends into the list just checked, so that a "ListeDocumentsJoints" nested inside a
    // document is examined as well.
    if (!DocumentsDuProfesseur(membre.value(), ADocuments, ASession, AProfesseur, AProfondeur + 1))
      return false;
  }
  return true;
}

// Whether the entry is detached from its lesson and the teacher teaches its detached lesson.
bool CahierDetacheDuProfesseur(TBaseXi& ABase, uint32_t ACahier, uint32_t AProfesseur) {
  auto* cahiers = TableDeBaseSiPresente<TXiCahierDeTexte>(ABase);
  auto* liens = TableDeBaseSiPresente<TXiRelationDetachementCDTRessource>(ABase);
  // Stays 0 when either table is absent, so the loop below can use liens without testing it again.
  const uint32_t detachement = cahiers && liens ? cahiers->NumeroDetachementCDT(ACahier) : 0;
  if (detachement == 0) return false;
  for (const uint32_t lien : liens->RelationsDeDetachement(detachement)) {
    const TypeRelationDetachementCDTRessource& ligne = liens->Donnees(lien);
    // The kind is compared along with the number, since a resource of another kind may bear the
    // same number as the teacher. One matching link is enough, so a lesson shared by several
    // teachers is open to each of them.
    if (ligne.GenreRessource == Professeur && ligne.NumeroRessource == AProfesseur) return true;
  }
  return false;
}

}  // namespace

TControleSecuriteAuteurSaisie::TControleSecuriteAuteurSaisie(IBaseScolaireEspaces* ABase,
                                                             TBaseXi& ABaseXi,
                                                             TypeSaisieAuteurProfesseur AGenre)
    : TControleSecurite(ABase), FBaseXi(ABaseXi), FGenre(AGenre) {}

// Returns early for a waiting repeat and for other spaces; after that, each kind of write has its
// own branch, and the school-life file is the one left at the end.
void TControleSecuriteAuteurSaisie::Controler(TParametresHttpConsultation& AParametres) {
  if (AParametres.FEstUneAttente || AParametres.GenreEspace() != TypeGenreEspace::Espace_Professeur)
    return;
  TParametresHttpSessionMrv& session = AParametres.FParametresSession;
  const uint32_t professeur = session.FNumeroUtilisateur;
  const boost::json::value* donnees = AParametres.FJSONRacineParametres.if_contains("donnees");
  if (FGenre == TypeSaisieAuteurProfesseur::DocumentsJoints) {
    // A write without "donnees" gives no document again and passes.
    Refuser(!donnees ||
                DocumentsDuProfesseur(*donnees, TableDeBaseSiPresente<TXiDocumentJoint>(FBaseXi),
                                      session, professeur, 0),
            false, "DocumentJoint");
    return;
  }
  if (FGenre == TypeSaisieAuteurProfesseur::RattachementCDT) {
    const auto membres = MembresDonneesSaisie(AParametres, "CahierDeTextes");
    // An attachment must name its entry, so an empty list is refused here; the loop below would
    // otherwise pass it without a single check.
    Refuser(!membres.empty(), false, "CahierDeTextes");
    auto* cahiers = TableDeBaseSiPresente<TXiCahierDeTexte>(FBaseXi);
    for (const boost::json::key_value_pair* membre : membres) {
      const uint32_t cahier = cahiers ? LigneElementSaisie(*cahiers, session, membre->value()) : 0;
      Refuser(cahier != 0 && CahierDetacheDuProfesseur(FBaseXi, cahier, professeur), false,
              "CahierDeTextes");
    }
    return;
  }
  IBaseControleSecuriteHttp* relations = BaseControle();
  // Null when the base offers no relations; both rights below then count as not granted.
  const TypeAutorisationModeEnseignant* droits =
      relations ? relations->AutorisationsInternetProfesseur(professeur) : nullptr;
  const auto membres = MembresDonneesSaisie(AParametres, "Dossier");
  // No "Dossier" member means a new file: the right to create decides alone, as there is no row
  // whose author could be compared.
  if (membres.empty()) {
    Refuser(droits && droits->AutDossierVieScolaire.CreerDossierVieScolaire, false, "CreerDossier");
    return;
  }
  // The right to change comes first, then authorship: a teacher with the right is still refused on
  // a colleague's file, and one without it is refused even on his own.
  Refuser(droits && droits->AutDossierVieScolaire.ModifierDossierVieScolaire, false,
          "ModifierDossier");
  auto* dossiers = TableDeBaseSiPresente<TXiDossier>(FBaseXi);
  for (const boost::json::key_value_pair* membre : membres) {
    const uint32_t dossier = dossiers ? LigneElementSaisie(*dossiers, session, membre->value()) : 0;
    Refuser(dossier != 0 && dossiers->Donnees(dossier).NumeroProfesseur == professeur, false,
            "Dossier");
  }
}

}  // namespace calvane
