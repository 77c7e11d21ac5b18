/*
 * Turns a request for a document into a PDF held by the session and answers its link. Traiter
 * looks up the kind's rule, checks tab and space, lets the kind's registered definition read the
 * parameters, then settles whose document it is. The checks on the teacher's reach or on
 * publication come after that, because they must bear on the final resource. The layouts, key
 * derivations and deflated streams made in the constructor are handed to each generation. Refusals
 * leave as exceptions, so a reply with a link means every check passed.
 */
#include "web/notation/RequeteHttpGenerationPDF.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "foundation/serialisation/Flux.h"
#include "platform/dessin/MisesEnPageTextes.h"
#include "platform/pdf/DerivationsPdfR6.h"
#include "platform/pdf/FlotsDeflatesRetenus.h"
#include "printing/rapports/ImpressionCibleRapportGenerationPDF.h"
#include "printing/rapports/ImpressionPDF.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "sessions/securite/PorteeProfesseurHttp.h"
#include "web/notation/DocumentGenerationPDF.h"
#include "web/notation/PublicationLivretScolaire.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

namespace {

using ON = TypeGenreOngletInternet;

// What a kind of document demands before it is served. One open tab out of Onglets is enough;
// Refus is the text of the security exception, and Titre is put in front of the name to make the
// file's title.
struct TRegleGenrePDF {
  std::vector<ON> Onglets;
  std::vector<TypeGenreEspace> Espaces;  // empty: every space
  const char* Refus;
  const char* Titre;
};

// The rows are found by the kind's numeric value, so their order must follow the enumeration. A
// new kind needs a row here, a wider bound in GenreDemande and a larger FGenres.
const TRegleGenrePDF& Regle(TypeHttpGenerationPDF AGenre) {
  static const TRegleGenrePDF regles[] = {
      {{ON::Onglet_EmploiDuTemps, ON::Onglet_EmploiDuTempsClasse, ON::Onglet_EmploiDuTempsSalle,
        ON::Onglet_EmploiDuTempsProfesseur},
       {},
       "PDF ZAV non autorisé",
       "Emploi du temps de "},
      {{ON::Onglet_Releve},
       {TypeGenreEspace::Espace_Professeur, TypeGenreEspace::Espace_Parent},
       "PDF relevé de notes non autorisé",
       "Relevé de notes de "},
      {{ON::Onglet_Bulletin},
       {TypeGenreEspace::Espace_Professeur, TypeGenreEspace::Espace_Parent},
       "PDF bulletin non autorisé",
       "Bulletin de "},
      {{ON::Onglet_LivretScolaire},
       {TypeGenreEspace::Espace_Professeur, TypeGenreEspace::Espace_Parent},
       "PDF livret scolaire non autorisé",
       "Livret scolaire de "},
  };
  return regles[static_cast<size_t>(AGenre)];
}

// A missing, non-integer or out-of-range kind falls back on the timetable: both 7 and the text "2"
// give ZAV. The range test is what keeps the indexes into the rules and FGenres within their four
// entries.
TypeHttpGenerationPDF GenreDemande(const boost::json::object* AJSON) {
  const boost::json::value* valeur = AJSON ? AJSON->if_contains("genreGenerationPDF") : nullptr;
  const int64_t genre = valeur != nullptr && valeur->is_int64() ? valeur->as_int64() : 0;
  return genre >= 0 && genre <= 3 ? static_cast<TypeHttpGenerationPDF>(genre)
                                  : TypeHttpGenerationPDF::ZAV;
}

// The year is cut to two digits: 5 March 2024 gives 05/03/24.
std::string DateCourte(TDateTime ADate) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%02d", jour, mois, annee % 100);
  return texte;
}

// Outside the teachers' space, a transcript or report card is given once its class's period
// is published, from its publication date on.
void VerifierPublication(TBaseXiMrv& ABase, TypeHttpGenerationPDF AGenre,
                         const TParametresGenerationPDF& AParametres, TDateTime AMaintenant) {
  // The resource is a class or a pupil, and publication is recorded by class, so a pupil is first
  // replaced by his class of the year.
  uint32_t classe = AParametres.NumeroRessource;
  if (AParametres.GenreRessource == static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Eleve)) {
    auto* eleves = ABase.Requetes<TRequetesEleve>();
    classe = eleves != nullptr ? eleves->ClasseDEleveSurAnnee(AParametres.NumeroRessource) : 0;
  }
  auto& relations = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  const uint32_t numero = relations.ChercherParClasseEtPeriode(classe, AParametres.NumeroPeriode);
  const bool releve = AGenre == TypeHttpGenerationPDF::ReleveDeNotes;
  const TypeRelationPeriodeNotationClasse* relation =
      numero != 0 ? &relations.Donnees(numero) : nullptr;
  // A class without a relation to the period counts as unpublished. The transcript and the report
  // card have separate flags and dates, and the kind selects which pair is read.
  if (relation == nullptr || !(releve ? relation->RelevePublie : relation->BulletinPublie))
    throw EExceptionConsultationHttpAvecMessage(releve ? "Le relevé de notes  n'est pas publié"
                                                       : "Le bulletin n'est pas publié");
  const TDateTime date =
      releve ? relation->DatePublicationReleve : relation->DatePublicationBulletin;
  if (std::floor(AMaintenant) < date)
    throw EExceptionConsultationHttpAvecMessage(
        std::string(releve ? "Le relevé de notes" : "Le bulletin") + " sera publié à partir du " +
        DateCourte(date) + ".");
}

// Outside the teachers' space, a booklet's PDF is given when its page is.
void VerifierPublicationLivret(TBaseXiMrv& ABase, const TParametresGenerationPDF& AParametres,
                               TDateTime AMaintenant) {
  auto* eleves = ABase.Requetes<TRequetesEleve>();
  const uint32_t classe =
      eleves != nullptr ? eleves->ClasseDEleveSurAnnee(AParametres.NumeroRessource) : 0;
  // An empty message means the booklet may be given; otherwise the message itself becomes the
  // refusal's text.
  const std::string message = MessagePublicationLivretScolaire(ABase, classe, AMaintenant);
  if (!message.empty()) throw EExceptionConsultationHttpAvecMessage(message);
}

}  // namespace

std::string NomFichierGenerationPDF(const std::string& ATitre) {
  std::string nom;
  for (char c : ATitre) {
    // The cast matters: where char is signed, the bytes of accented letters would be negative,
    // fall below 0x20 and be dropped from the name.
    const auto octet = static_cast<unsigned char>(c);
    if (octet < 0x20 || octet == 0x7F || c == '/' || c == '\\') continue;
    nom += c;
  }
  // Names made of one or two dots designate directories, so they are treated as empty and give
  // "fichier.pdf".
  if (nom == "." || nom == "..") nom.clear();
  return (nom.empty() ? std::string("fichier") : nom) + ".pdf";
}

// The three shared helpers are created once with the handler, so what one document prepares can
// serve the next. The kinds themselves start undefined and wait for DefinirGenre.
TRequeteHttpGenerationPDF::TRequeteHttpGenerationPDF(IBaseScolaireEspaces* ABase,
                                                     TListeUtilitaires& AUtilitaires)
    : TRequeteHttpConsultation(ABase),
      FUtilitaires(AUtilitaires),
      FTextes(std::make_shared<TMisesEnPageTextes>()),
      FDerivations(std::make_shared<TDerivationsPdfR6>(
          TCibleRapportGenerationPDF::KFilsProtectionParDefaut, TDerivationsPdfR6::TDeriveur(),
          &TPDFQuelm::TirerMotDePasseProprietaire)),
      FFlots(std::make_shared<TFlotsDeflatesRetenus>()) {}

// Must be called for a kind before it is requested, or Traiter throws. A second call for the same
// kind replaces the first definition.
void TRequeteHttpGenerationPDF::DefinirGenre(TypeHttpGenerationPDF AGenre,
                                             TGenreGenerationPDF ADefinition) {
  FGenres[static_cast<size_t>(AGenre)] = std::move(ADefinition);
}

// The order of the steps carries the access rules: rights on the kind, parameters as sent,
// replacement of the resource by the one the session allows, checks on that resource, then
// generation. A check moved above the replacement would look at the wrong pupil or class.
void TRequeteHttpGenerationPDF::Traiter(TParametresHttpConsultation& AParametres) {
  TParametresHttpSessionMrv& session = AParametres.FParametresSession;
  const TypeGenreEspace espace = AParametres.GenreEspace();
  const TypeHttpGenerationPDF genre = GenreDemande(AParametres.FJSONParametres);
  const TRegleGenrePDF& regle = Regle(genre);
  bool ongletOuvert = false;
  for (ON onglet : regle.Onglets)
    ongletOuvert = ongletOuvert || session.FOngletsAutorises.Contient(NumeroOnglet(onglet));
  // A rule that lists no space accepts them all, as the timetable's does.
  bool espaceAutorise = regle.Espaces.empty();
  for (TypeGenreEspace autorise : regle.Espaces)
    espaceAutorise = espaceAutorise || autorise == espace;
  if (!ongletOuvert || !espaceAutorise) throw EExceptionSecuriteHttp(regle.Refus);

  const TGenreGenerationPDF& definition = FGenres[static_cast<size_t>(genre)];
  // Both functions of the definition are required; a kind half registered is treated like an
  // unregistered one.
  if (!definition.CreerParametres || !definition.CreerGestion)
    throw Exception("TRequeteHttpGenerationPDF : genre de document sans gestionnaire");
  std::unique_ptr<TParametresGenerationPDF> parametres = definition.CreerParametres();
  // A request without parameters is read as an empty object, so the kind's own reading decides the
  // defaults.
  parametres->Lire(FUtilitaires.XmlDonnee(), AParametres.FJSONParametres
                                                 ? *AParametres.FJSONParametres
                                                 : boost::json::object());
  const auto eleve = static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Eleve);
  // For a timetable, the parent and company spaces get the signature's member and the pupil space
  // gets the session's user, whatever resource the request named. In the other spaces the
  // requested resource stands.
  if (genre == TypeHttpGenerationPDF::ZAV) {
    if (espace == TypeGenreEspace::Espace_Parent || espace == TypeGenreEspace::Espace_Entreprise) {
      parametres->NumeroRessource = AParametres.NumeroMembre;
      parametres->GenreRessource = AParametres.GenreMembre;
    } else if (espace == TypeGenreEspace::Espace_Eleve) {
      parametres->NumeroRessource = session.FNumeroUtilisateur;
      parametres->GenreRessource = eleve;
    }
  } else if (espace == TypeGenreEspace::Espace_Parent) {
    // A parent's document is the one of the pupil the signature names, never a class's.
    if (parametres->GenreRessource != eleve) throw EExceptionSecuriteHttp(regle.Refus);
    // The resource is already known to be a pupil here, so replacing its number is enough.
    parametres->NumeroRessource = AParametres.NumeroMembre;
  }

  // A teacher's transcript, report card or booklet names a pupil or class of his teaching (or
  // nothing); a timetable follows its own tabs.
  if (espace == TypeGenreEspace::Espace_Professeur && genre != TypeHttpGenerationPDF::ZAV &&
      parametres->NumeroRessource != 0 &&
      !ProfesseurAtteintRessourceHttp(FUtilitaires.BaseXi(), session.FNumeroUtilisateur,
                                      parametres->GenreRessource, parametres->NumeroRessource))
    throw EExceptionSecuriteHttp(regle.Refus);

  // The resource is final at this point, so the class whose publication is examined is the one the
  // document will show.
  if (espace != TypeGenreEspace::Espace_Professeur &&
      (genre == TypeHttpGenerationPDF::ReleveDeNotes || genre == TypeHttpGenerationPDF::Bulletin))
    VerifierPublication(FUtilitaires.BaseXi(), genre, *parametres,
                        FUtilitaires.Horloge().Maintenant());
  if (espace != TypeGenreEspace::Espace_Professeur &&
      genre == TypeHttpGenerationPDF::LivretScolaire)
    VerifierPublicationLivret(FUtilitaires.BaseXi(), *parametres,
                              FUtilitaires.Horloge().Maintenant());

  // Filled by the generation with the name that completes the title: for a class named 3A,
  // "Bulletin de " becomes "Bulletin de 3A" and the file "Bulletin de 3A.pdf".
  std::string nom;
  const std::vector<uint8_t> octets = GenererDocumentGenerationPDF(
      FUtilitaires.BaseXi(), definition, *parametres, session.FNumeroUtilisateur,
      GenreUtilisateurDEspace(espace), nom, FTextes, FDerivations, FFlots);
  const std::string titre = regle.Titre + nom;

  std::string url;
  // The session takes ownership of the stream and fills in the link; the bytes themselves never go
  // into the JSON reply.
  session.CreerUrlUnique(std::make_unique<TMemoryStream>(std::string_view(
                             reinterpret_cast<const char*>(octets.data()), octets.size())),
                         NomFichierGenerationPDF(titre), "application/pdf", "", url);
  TJSONUtilitaire::SetStringBrute(&AParametres.FJSONReponse, "url", url);
}

}  // namespace calvane
