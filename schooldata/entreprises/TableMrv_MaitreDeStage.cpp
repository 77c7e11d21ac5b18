/*
 * Keeps the table of the companies' contacts and answers searches over it. Searches by a linked
 * row or by plain name fill a key and go through an index; those by email, or by name without
 * regard to accents, scan the rows because they compare altered text. Searches within one company
 * take its contacts from the company index and then test them one by one. The linked tables are
 * held by reference, so they must outlive this one, and a contact record is read from its own
 * table on each request.
 */
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"

#include "foundation/texte/Chaine.h"
#include "platform/texte/Casse.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_FonctionEntreprise.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiMaitreDeStage::TXiMaitreDeStage(TXiAuthentifiant& AAuthentifiants, TXiCivilite& ACivilites,
                                   TXiCoordonnees& ACoordonnees, TXiFonctionEntreprise& AFonctions,
                                   TXiEntreprise& AEntreprises)
    : FAuthentifiants(AAuthentifiants),
      FCivilites(ACivilites),
      FCoordonnees(ACoordonnees),
      FFonctions(AFonctions),
      FEntreprises(AEntreprises) {
  // One company never has two contacts of the same name and first names.
  FIndexEntreprise = CreerIndex(true, {"NumeroEntreprise", "Nom", "Prenoms"});
  // The index above starts with the company, so a search by name alone needs this one. It is not
  // unique, since two companies may each have a contact of the same name.
  FIndexNom = CreerIndex(false, {"Nom", "Prenoms"});
  FIndexAuthentifiant = CreerIndex(false, {"NumeroAuthentifiant"});
  FIndexAuthentifiantCAS = CreerIndex(false, {"NumeroAuthentifiantCAS"});
  FIndexAuthentifiantENT = CreerIndex(false, {"NumeroAuthentifiantENT"});
  FIndexCivilite = CreerIndex(false, {"NumeroCivilite"});
  CreerIndex(false, {"NumeroCoordonnees"});
  CreerIndex(false, {"NumeroFonctionEntreprise"});
}

void TXiMaitreDeStage::InitialiserNouvelArticle(TypeMaitreDeStage& AArticle) const {
  // The reset comes before the three flags; the other way round it would clear them.
  AArticle = TypeMaitreDeStage{};
  AArticle.EstExtrait = true;
  AArticle.DestinataireLettre = true;
  AArticle.DestinataireBulletin = true;
}

std::vector<uint32_t> TXiMaitreDeStage::MaitresDeStageDEntreprise(uint32_t AEntreprise) {
  TypeMaitreDeStage cle;
  cle.NumeroEntreprise = AEntreprise;
  // The index has three fields, but the count 1 compares the company alone. With 3, the key's
  // empty name and first names would count too, and the company's named contacts would be missed.
  return FIndexEntreprise->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiMaitreDeStage::MaitresDeStageDeNom(const std::string& ANom,
                                                            const std::string& APrenoms) {
  TypeMaitreDeStage cle;
  cle.Nom = ANom;
  cle.Prenoms = APrenoms;
  // The count 2 takes in the first names, so an empty APrenoms asks for contacts without first
  // names, not for any first names.
  return FIndexNom->NumerosPourCle(cle, 2);
}

namespace {

// Drops the plain space and the hyphen only: "Jean-Pierre" and "Jean Pierre" both become
// "JeanPierre", while a tab or an apostrophe stays.
std::string SansEspacesNiTraits(std::string_view ATexte) {
  std::string resultat;
  for (char caractere : ATexte)
    if (caractere != ' ' && caractere != '-') resultat.push_back(caractere);
  return resultat;
}

}  // namespace

std::vector<uint32_t> TXiMaitreDeStage::MaitresDeStageDeNomSansAccents(
    const std::string& ANom, const std::string& APrenoms) {
  const std::string nom = SansEspacesNiTraits(ANom);
  const std::string prenoms = SansEspacesNiTraits(APrenoms);
  std::vector<uint32_t> maitres;
  for (uint32_t numero : ListeNumeros()) {
    const TypeMaitreDeStage& maitre = Donnees(numero);
    // The comparison gives 0 for a match. Both sides are stripped alike first; with one side left
    // as it is, "Saint-Jean" would not match itself.
    if (ChainesEgalesSansCasseNiAccents(SansEspacesNiTraits(maitre.Nom), nom) == 0 &&
        ChainesEgalesSansCasseNiAccents(SansEspacesNiTraits(maitre.Prenoms), prenoms) == 0)
      maitres.push_back(numero);
  }
  return maitres;
}

void TXiMaitreDeStage::DeclarerReferencements() {
  // The services give a contact its accounts before the row is stored.
  DeclarerReferencement("NumeroAuthentifiant", &FAuthentifiants, false);
  DeclarerReferencement("NumeroAuthentifiantCAS", &FAuthentifiants, true);
  DeclarerReferencement("NumeroAuthentifiantENT", &FAuthentifiants, false);
  DeclarerReferencement("NumeroCivilite", &FCivilites, true);
  DeclarerReferencement("NumeroCoordonnees", &FCoordonnees, true);
  DeclarerReferencement("NumeroFonctionEntreprise", &FFonctions, true);
  DeclarerReferencement("NumeroEntreprise", &FEntreprises, false);
}

void TXiMaitreDeStage::CoordonneesDeMaitreDeStage(uint32_t AMaitre,
                                                  TypeCoordonnees& ACoordonnees) const {
  // A missing contact, a number of 0 and a number without a record all lead to a new record's
  // defaults. ACoordonnees is thus overwritten in every case, and a caller can reuse one variable
  // from row to row.
  const TypeMaitreDeStage* maitre = AMaitre == 0 ? nullptr : Article(AMaitre, 0);
  const uint32_t numero = maitre ? maitre->NumeroCoordonnees : 0;
  const TypeCoordonnees* coordonnees = numero == 0 ? nullptr : FCoordonnees.Article(numero, 0);
  ACoordonnees = coordonnees ? *coordonnees : FCoordonnees.NouvelArticle();
}

std::vector<uint32_t> TXiMaitreDeStage::MaitresDeStageDEmail(const std::string& AEmail) const {
  const std::string email = EnMinuscules(AEmail);
  std::vector<uint32_t> maitres;
  TypeCoordonnees coordonnees;
  for (uint32_t numero : ListeNumeros()) {
    CoordonneesDeMaitreDeStage(numero, coordonnees);
    // A contact without a record is compared by the email of a new record. An empty AEmail is a
    // value like any other and matches the rows whose email is empty.
    if (EnMinuscules(coordonnees.Email) == email) maitres.push_back(numero);
  }
  return maitres;
}

// Looks at the NumeroAuthentifiant field alone; a login held as the ENT or CAS account is found by
// the two methods below.
std::vector<uint32_t> TXiMaitreDeStage::MaitresDeStageDAuthentifiant(uint32_t AAuthentifiant) {
  TypeMaitreDeStage cle;
  cle.NumeroAuthentifiant = AAuthentifiant;
  return FIndexAuthentifiant->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiMaitreDeStage::MaitresDeStageDAuthentifiantENT(uint32_t AAuthentifiant) {
  TypeMaitreDeStage cle;
  cle.NumeroAuthentifiantENT = AAuthentifiant;
  return FIndexAuthentifiantENT->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiMaitreDeStage::MaitresDeStageDAuthentifiantCAS(uint32_t AAuthentifiant) {
  TypeMaitreDeStage cle;
  cle.NumeroAuthentifiantCAS = AAuthentifiant;
  return FIndexAuthentifiantCAS->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiMaitreDeStage::MaitresDeStageDeCivilite(uint32_t ACivilite) {
  TypeMaitreDeStage cle;
  cle.NumeroCivilite = ACivilite;
  return FIndexCivilite->NumerosPourCle(cle, 1);
}

uint32_t TXiMaitreDeStage::ResponsableDEntreprise(uint32_t AEntreprise) {
  // The first contact with the flag wins, in the order the index gives; a second one with it is
  // not looked at.
  for (uint32_t numero : MaitresDeStageDEntreprise(AEntreprise))
    if (Donnees(numero).EstResponsableEntreprise) return numero;
  return 0;
}

uint32_t TXiMaitreDeStage::ChercherMaitreDeStage(uint32_t AEntreprise, const std::string& ANom,
                                                 const std::string& APrenoms) {
  // Older company rows held their responsible person in a narrower code page.
  const std::string nom = SansAccents(SansBlancs(ANom));
  const std::string prenoms = SansAccents(SansBlancs(APrenoms));
  // Only this company's contacts are tried, so the same name in another company gives 0, and the
  // first match ends the search.
  for (uint32_t numero : MaitresDeStageDEntreprise(AEntreprise)) {
    const TypeMaitreDeStage& maitre = Donnees(numero);
    if (ChainesEgalesSansCasseNiAccents(SansBlancs(maitre.Nom), nom) == 0 &&
        ChainesEgalesSansCasseNiAccents(SansBlancs(maitre.Prenoms), prenoms) == 0)
      return numero;
  }
  return 0;
}

std::unique_ptr<TXiMaitreDeStage> TXiMaitreDeStage::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiMaitreDeStage>(
      TableDeBase<TXiAuthentifiant>(ABase), TableDeBase<TXiCivilite>(ABase),
      TableDeBase<TXiCoordonnees>(ABase), TableDeBase<TXiFonctionEntreprise>(ABase),
      TableDeBase<TXiEntreprise>(ABase));
}

}  // namespace calvane
