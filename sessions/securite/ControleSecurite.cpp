/*
 * Implements the controls a request goes through before it is served: a control accepts by
 * returning and refuses by throwing from Refuser. The signature control gathers the elements a
 * request names, turns their identifiers into row numbers and puts each number to a condition
 * chosen by the user's space. The other controls compare the request with the session, with the
 * teacher's or staff member's rights, or with the answers of the relations base; where that base
 * is needed and missing, the outcome is a refusal. TListeControleSecurite chains controls, so one
 * refusal ends the run.
 */
#include "sessions/securite/ControleSecurite.h"

#include <algorithm>
#include <boost/json.hpp>

#include "foundation/formatage/HttpChaine.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/LecteurParametresHttp.h"
#include "sessions/securite/MembresSaisie.h"

namespace calvane {

namespace {

using TGenreEspaceControle = TypeGenreEspace;
using TTableControle = TypeTableUtilisateursEspace;
using TDroitPersonnelControle = TypeDroitSaisiePersonnelHttp;

// Tells the signature control in which spaces to drop the "Professeur" elements. The company space
// belongs here because its signed member is a pupil, as ControleMembre shows.
bool EspaceCoteEleve(TypeGenreEspace AGenre) {
  return AGenre == TGenreEspaceControle::Espace_Parent ||
         AGenre == TGenreEspaceControle::Espace_Eleve ||
         AGenre == TGenreEspaceControle::Espace_Entreprise ||
         AGenre == TGenreEspaceControle::Mobile_Eleve ||
         AGenre == TGenreEspaceControle::Mobile_Parent;
}

// The web kinds of the rows that a teacher's reach covers besides pupils.
constexpr uint8_t KGenreClasseControle = 1;
constexpr uint8_t KGenreGroupeControle = 2;
// An identifier longer than that names no row (the handlers cut it there).
constexpr size_t KTailleMaxIdentControle = 1000;

// The table whose class name enciphers the identifiers of that kind of row.
std::string_view NomTableGenreControle(uint8_t AGenre) {
  // The name goes to DechiffrerNumero with the identifier, so a wrong name here would break the
  // reading of that kind of row. Classes and groups are handled apart, and other kinds keep the
  // name given for members.
  switch (AGenre) {
    case KGenreClasseControle:
      return "TXiClasse";
    case KGenreGroupeControle:
      return "TXiGroupe";
    default:
      return NomTableGenreMembreHttp(AGenre);
  }
}

// The "G" of an element; -1 without one or when it is not a small whole number.
int64_t GenreElement(const TElementParametreHttp& AElement) {
  // The callers narrow the result to eight bits, which is why larger values must become -1: 257
  // would otherwise turn into 1 and pass for a class. The same bound holds for an XML attribute
  // and for a JSON member.
  uint32_t genre = 0;
  if (AElement.FNoeud) {
    if (!AElement.FNoeud.AttributPresent("G") ||
        !LireNumeroDecimalHttp(AElement.FNoeud.Attribut("G"), genre))
      return -1;
  } else {
    int64_t entier = 0;
    if (!TJSONUtilitaire::GetInteger(AElement.FObjet, "G", entier) || entier < 0 || entier > 255)
      return -1;
    // Negative values have been turned away above, so the unsigned cast cannot wrap.
    genre = static_cast<uint32_t>(entier);
  }
  return genre <= 255 ? static_cast<int64_t>(genre) : -1;
}

// The teachers' reads of a pupil's or a class's results and files, which reach only the
// classes, groups, pupils and lessons of the teacher's own teaching.
bool LectureBorneeAuxEnseignements(std::string_view ARequete) {
  // The PDF documents check the pupil or class they are made of themselves: a teacher's
  // timetable of another class follows its own rights.
  static constexpr std::string_view KLectures[] = {
      "PageReleve",     "PageBulletins", "PageConseilDeClasse", "PageFicheBrevet",
      "LivretScolaire", "PageDossiers",  "PageSaisieAbsences",  "PageSaisieCahierDeTextes",
      "DetailAbsences",
  };
  // The whole name is compared, case included. A request that is not in the list skips the reach
  // checks in the teachers' branch of the signature control.
  return std::find(std::begin(KLectures), std::end(KLectures), ARequete) != std::end(KLectures);
}

}  // namespace

// Reads the "N" of an XML node or of a JSON object and sorts the result in three: Absente when
// there is no identifier, when it is empty or when its text gives 0; Illisible when it is there
// but cannot be converted; Lue with the number in ANumero. ANumero is 0 in the first two cases.
// Callers must keep those two apart, since several accept a missing number but refuse an
// unreadable one.
TLectureRessource LireNumeroElement(TParametresHttpSession& ASession,
                                    const TElementParametreHttp& AElement,
                                    std::string_view ANomTable, uint32_t& ANumero) {
  ANumero = 0;
  std::string texte;
  if (AElement.FNoeud) {
    if (!AElement.FNoeud.AttributPresent("N")) return TLectureRessource::Absente;
    texte = AElement.FNoeud.Attribut("N");
  } else {
    const boost::json::value* ident = AElement.FObjet ? AElement.FObjet->if_contains("N") : nullptr;
    if (!ident) return TLectureRessource::Absente;
    // A bare JSON number counts only in a session that does not encipher. In an enciphering one it
    // falls through to Illisible, so a row cannot be named by its plain number. The upper bound
    // matters as well: 4294967296 would become 0 once cut to 32 bits.
    if (ident->is_int64() && !ASession.FCryptageXml && ident->get_int64() >= 0 &&
        ident->get_int64() <= UINT32_MAX) {
      ANumero = static_cast<uint32_t>(ident->get_int64());
      return TLectureRessource::Lue;
    }
    if (!ident->is_string()) return TLectureRessource::Illisible;
    texte = std::string(ident->get_string().subview(0, KTailleMaxIdentControle));
  }
  if (texte.empty()) return TLectureRessource::Absente;
  try {
    // A session without FCryptageXml exchanges numbers in clear, and the text is then converted
    // directly.
    ANumero = ASession.FCryptageXml ? ASession.FCryptageXml->DechiffrerNumero(texte, ANomTable)
                                    : THttpChaine::StringToCardinal(texte);
  } catch (const Exception&) {
    // A failed conversion becomes a result instead of an error, which lets the calling control
    // refuse with its own message.
    return TLectureRessource::Illisible;
  }
  return ANumero != 0 ? TLectureRessource::Lue : TLectureRessource::Absente;
}

// Adds the check of the kind to LireNumeroElement and picks the table from AGenre. An element
// without "G" is taken to be of the kind the caller expects.
TLectureRessource LireRessourceNommee(TParametresHttpSession& ASession,
                                      const TElementParametreHttp& AElement, uint8_t AGenre,
                                      uint32_t& ANumero) {
  ANumero = 0;
  // A kind that contradicts the name is not read as another table's row.
  const bool avecGenre = AElement.FNoeud ? AElement.FNoeud.AttributPresent("G")
                                         : AElement.FObjet && AElement.FObjet->contains("G");
  // A malformed "G" ends here too: GenreElement gives -1, which no AGenre can equal.
  if (avecGenre && GenreElement(AElement) != AGenre) return TLectureRessource::Illisible;
  return LireNumeroElement(ASession, AElement, NomTableGenreControle(AGenre), ANumero);
}

// The single way out for a refusal. Callers count on it not returning when AAccepte is false, and
// dereference pointers right after testing them through it. The message is the class name of the
// control, then " - " and the detail if there is one.
void TControleSecurite::Refuser(bool AAccepte, bool AExpiration, const std::string& ADetail) const {
  if (AAccepte) return;
  std::string message(Classe().Nom);
  if (!ADetail.empty()) message += " - " + ADetail;
  // AExpiration selects the exception type, so a handler can tell a refusal of this sort from the
  // others. In this code the controls on the space and on the tabs ask for it.
  if (AExpiration) throw EExceptionSecuriteHttpExpiration(message);
  throw EExceptionSecuriteHttp(message);
}

void TControleSecuriteEspacesAutorises::Controler(TParametresHttpConsultation& AParametres) {
  auto genre = static_cast<uint8_t>(AParametres.GenreEspace());
  // A kind above 15 is refused without being looked up in the set.
  Refuser(genre <= 15 && FEspaces.Contient(genre), true);
}

void TControleSecuriteOngletsAutorises::Controler(TParametresHttpConsultation& AParametres) {
  // The product is the intersection of the two sets, so one common tab is enough: {3, 7} against
  // {7, 9} leaves {7} and passes. If either set is empty the request is refused.
  Refuser(!(FOnglets * AParametres.FParametresSession.FOngletsAutorises).Vide(), true);
}

// Says whether a row can be the member a user of that space acts for. The kind is compared first,
// then the row must be valid in its table, and for parents, companies and inspectors a link
// between the user and the row is needed as well. Spaces without a case have no member to compare
// and get true.
bool TControleSecuriteSignatureXml::ControleMembre(uint32_t ANumero, uint8_t AGenre,
                                                   TypeGenreEspace AGenreEspace,
                                                   uint32_t AUtilisateur) const {
  IBaseScolaireEspaces* base = Base();
  IBaseControleSecuriteHttp* relations = BaseControle();
  switch (AGenreEspace) {
    case TGenreEspaceControle::Espace_Professeur:
    case TGenreEspaceControle::Mobile_Professeur:
      return AGenre == GenreMembreHttp_Enseignant && base &&
             base->ArticleValide(TTableControle::Professeurs, ANumero);
    case TGenreEspaceControle::Espace_Parent:
    case TGenreEspaceControle::Mobile_Parent:
      return AGenre == GenreMembreHttp_Eleve && base && relations &&
             base->ArticleValide(TTableControle::Eleves, ANumero) &&
             relations->EstEleveDuResponsable(ANumero, AUtilisateur);
    case TGenreEspaceControle::Espace_Eleve:
    case TGenreEspaceControle::Mobile_Eleve:
      return AGenre == GenreMembreHttp_Eleve && base &&
             base->ArticleValide(TTableControle::Eleves, ANumero);
    case TGenreEspaceControle::Espace_Entreprise:
      return AGenre == GenreMembreHttp_Eleve && base && relations &&
             base->ArticleValide(TTableControle::Eleves, ANumero) &&
             relations->EleveEnStageAvecMaitreDeStage(ANumero, AUtilisateur);
    case TGenreEspaceControle::Espace_Academie:
      // Here the user comes first and the row second, the reverse of the parents' and the
      // company's calls above. Both are plain 32-bit numbers, so a swap would still build and
      // would ask about the wrong pair.
      return AGenre == GenreMembreHttp_Enseignant && base && relations &&
             base->ArticleValide(TTableControle::Professeurs, ANumero) &&
             relations->InspecteurVoitProfesseur(AUtilisateur, ANumero);
    case TGenreEspaceControle::Espace_Etablissement:
      return AGenre == GenreMembreHttp_Personnel && base &&
             base->ArticleValide(TTableControle::Personnels, ANumero);
    default:
      return true;
  }
}

// Requires all elements of that name to pass; a request with none of them passes. Here a "G" that
// contradicts AGenre makes the element unreadable and refuses the request, whereas
// RessourcesPassent chooses the kind from the element itself.
bool TControleSecuriteSignatureXml::ElementsPassent(TParametresHttpConsultation& AParametres,
                                                    const TLecteurParametresHttp& ALecteur,
                                                    std::string_view ANom, uint8_t AGenre,
                                                    const TConditionRessource& ACondition,
                                                    bool ASansNumeroAccepte) const {
  for (const TElementParametreHttp& element : ALecteur.Elements(ANom)) {
    uint32_t numero = 0;
    switch (LireRessourceNommee(AParametres.FParametresSession, element, AGenre, numero)) {
      case TLectureRessource::Absente:
        // The caller decides what a missing number means; the condition is not asked about it.
        if (!ASansNumeroAccepte) return false;
        break;
      case TLectureRessource::Illisible:
        return false;
      case TLectureRessource::Lue:
        if (!ACondition(numero, AGenre)) return false;
        break;
    }
  }
  return true;
}

// For names that may designate several kinds of row. AGenreSansG is the kind given to an element
// without "G"; passing -1 makes such an element match nothing and be skipped. An element of a
// listed kind but without a number passes.
bool TControleSecuriteSignatureXml::RessourcesPassent(TParametresHttpConsultation& AParametres,
                                                      const TLecteurParametresHttp& ALecteur,
                                                      std::string_view ANom,
                                                      std::initializer_list<uint8_t> AGenres,
                                                      int64_t AGenreSansG,
                                                      const TConditionRessource& ACondition) const {
  for (const TElementParametreHttp& element : ALecteur.Elements(ANom)) {
    const bool avecGenre = element.FNoeud ? element.FNoeud.AttributPresent("G")
                                          : element.FObjet && element.FObjet->contains("G");
    const int64_t genre = avecGenre ? GenreElement(element) : AGenreSansG;
    // The comparison is made on the wide value, before the cast to eight bits below, so -1 cannot
    // be taken for 255. A kind outside the list is not judged under this name.
    if (std::find(AGenres.begin(), AGenres.end(), genre) == AGenres.end()) continue;
    uint32_t numero = 0;
    const auto lecture = LireRessourceNommee(AParametres.FParametresSession, element,
                                             static_cast<uint8_t>(genre), numero);
    if (lecture == TLectureRessource::Illisible ||
        (lecture == TLectureRessource::Lue && !ACondition(numero, static_cast<uint8_t>(genre))))
      return false;
  }
  return true;
}

// Works from the signature to the parameters: an authenticated request first proves its member and
// its tab, then the named elements are checked, "Utilisateur" for all spaces and the rest by
// space. The user number comes from the session, and what the request says is compared with it.
void TControleSecuriteSignatureXml::Controler(TParametresHttpConsultation& AParametres) {
  TParametresHttpSessionMrv& session = AParametres.FParametresSession;
  const TypeGenreEspace espace = AParametres.GenreEspace();
  const uint32_t utilisateur = session.FNumeroUtilisateur;
  // The refusals name the request and what it named, so that the journal says what was tried.
  auto refuser = [&](bool AAccepte, std::string_view AQuoi) {
    Refuser(AAccepte, false, AParametres.FNomRequete + " - " + std::string(AQuoi));
  };
  if (session.FAuthentifie) {
    // Must stay ahead of the reading of "membre", which takes its object from this same node.
    Refuser(AParametres.FJSONParametresSignature != nullptr, false,
            "Manque le noeud signature sur requete authentifiée");
    if (TParametresHttpConsultation::EspaceAvecMembreSignature(espace)) {
      uint32_t numero = 0;
      uint8_t genre = 0;
      // Reading fills numero and genre, and ControleMembre is asked only if it succeeded. For a
      // parent, the signed member must be a pupil, be valid, and be linked to that parent.
      bool lu = LireElementRessourceHttp(
          session, TJSONUtilitaire::GetObjet(AParametres.FJSONParametresSignature, "membre"),
          numero, genre);
      refuser(lu && ControleMembre(numero, genre, espace, utilisateur), "membre");
    }
    refuser(AParametres.LireOnglet(), "onglet");
  }

  const TLecteurParametresHttp lecteur(AParametres);
  // Must come before the Elements calls below. The branches for these spaces look at "Eleve",
  // "Membre" and "Ressource" and do not check a "Professeur", so it is taken out instead.
  if (EspaceCoteEleve(espace)) lecteur.RetirerElementsXml("Professeur");

  // The kind can be ignored because LireRessourceNommee has already compared it with the expected
  // one. Without that, pupil 12 and teacher 12 would look alike.
  const TConditionRessource estUtilisateur = [utilisateur](uint32_t ANumero, uint8_t) {
    return ANumero == utilisateur;
  };
  const TConditionRessource passeControleMembre = [&](uint32_t ANumero, uint8_t AGenre) {
    return ControleMembre(ANumero, AGenre, espace, utilisateur);
  };
  // Applies in all spaces, before the branch by space: the user a request names must be the one of
  // the session, and of the kind that goes with the space.
  refuser(ElementsPassent(AParametres, lecteur, "Utilisateur", GenreUtilisateurDEspace(espace),
                          estUtilisateur),
          "Utilisateur");

  switch (espace) {
    case TGenreEspaceControle::Espace_Professeur:
    case TGenreEspaceControle::Mobile_Professeur: {
      refuser(ElementsPassent(AParametres, lecteur, "Professeur", GenreMembreHttp_Enseignant,
                              estUtilisateur),
              "Professeur");
      // The reads of a pupil's or a class's results and files reach the classes, groups,
      // pupils and lessons of his teaching only.
      if (!LectureBorneeAuxEnseignements(AParametres.FNomRequete)) break;
      IBaseControleSecuriteHttp* relations = BaseControle();
      // Receives the kind as well as the number, as classes, groups and pupils are numbered in
      // their own tables. The relations call takes the kind before the number, the reverse of the
      // condition's own order.
      const TConditionRessource atteint = [relations, utilisateur](uint32_t ANumero,
                                                                   uint8_t AGenre) {
        return relations && relations->ProfesseurAtteintRessource(utilisateur, AGenre, ANumero);
      };
      // The last argument lets an "Eleve" without a number through. One that carries a number must
      // still be within the teacher's reach.
      refuser(ElementsPassent(AParametres, lecteur, "Eleve", GenreMembreHttp_Eleve, atteint, true),
              "Eleve");
      // A "Classe" or "Groupe" node names a class or a group by its kind, as the pages read it.
      refuser(RessourcesPassent(AParametres, lecteur, "Classe",
                                {KGenreClasseControle, KGenreGroupeControle}, KGenreClasseControle,
                                atteint),
              "Classe");
      // Same two kinds as for "Classe", but the default differs: without "G" the number is read as
      // a group's, and with the class kind it is tested as a class.
      refuser(RessourcesPassent(AParametres, lecteur, "Groupe",
                                {KGenreClasseControle, KGenreGroupeControle}, KGenreGroupeControle,
                                atteint),
              "Groupe");
      // A "Ressource" has no default kind, hence the -1: without "G" it is skipped, since nothing
      // says which table its number belongs to.
      refuser(RessourcesPassent(AParametres, lecteur, "Ressource",
                                {KGenreClasseControle, KGenreGroupeControle, GenreMembreHttp_Eleve},
                                -1, atteint),
              "Ressource");
      // A lesson is not one of the kinds NomTableGenreControle handles by name, so its number is
      // read directly with the lessons' table and "G" is not consulted. No number passes, an
      // unreadable one is refused, and a number read must be that of a lesson the teacher gives.
      for (const TElementParametreHttp& element : lecteur.Elements("Cours")) {
        uint32_t cours = 0;
        const TLectureRessource lecture = LireNumeroElement(session, element, "TXiCours", cours);
        refuser(lecture != TLectureRessource::Illisible &&
                    (lecture == TLectureRessource::Absente ||
                     (relations && relations->ProfesseurDonneCours(utilisateur, cours))),
                "Cours");
      }
      break;
    }
    case TGenreEspaceControle::Espace_Eleve:
    case TGenreEspaceControle::Mobile_Eleve:
      // A pupil may name no pupil but himself, hence the comparison with the user number where the
      // parents' branch asks for a link.
      refuser(
          ElementsPassent(AParametres, lecteur, "Membre", GenreMembreHttp_Eleve, estUtilisateur),
          "Membre");
      refuser(ElementsPassent(AParametres, lecteur, "Eleve", GenreMembreHttp_Eleve, estUtilisateur),
              "Eleve");
      refuser(RessourcesPassent(AParametres, lecteur, "Ressource", {GenreMembreHttp_Eleve}, -1,
                                estUtilisateur),
              "Ressource");
      break;
    // These users act for pupils who are not themselves, so the same test as for the signed member
    // is used. A parent of two pupils may therefore name either of them, even if the signature
    // carries the other.
    case TGenreEspaceControle::Espace_Parent:
    case TGenreEspaceControle::Mobile_Parent:
    case TGenreEspaceControle::Espace_Entreprise:
      refuser(ElementsPassent(AParametres, lecteur, "Eleve", GenreMembreHttp_Eleve,
                              passeControleMembre),
              "Eleve");
      refuser(ElementsPassent(AParametres, lecteur, "Membre", GenreMembreHttp_Eleve,
                              passeControleMembre),
              "Membre");
      refuser(RessourcesPassent(AParametres, lecteur, "Ressource", {GenreMembreHttp_Eleve}, -1,
                                passeControleMembre),
              "Ressource");
      break;
    case TGenreEspaceControle::Espace_Academie:
      refuser(ElementsPassent(AParametres, lecteur, "Professeur", GenreMembreHttp_Enseignant,
                              passeControleMembre),
              "Professeur");
      refuser(ElementsPassent(AParametres, lecteur, "Membre", GenreMembreHttp_Enseignant,
                              passeControleMembre),
              "Membre");
      break;
    default:
      break;
  }
}

// Answers for the kind of write as a whole, from the teacher's profile or the staff member's
// rights. A kind without a case passes here: the correspondence book, for one, is judged later by
// CarnetAutorise. The teacher's rights may be null, and the cases that read them test that first,
// so a missing profile refuses. A new kind that needs a right must get its case in both tables.
bool TControleSecuriteSaisieAutorisee::SaisieAutorisee(TypeGenreEspace AGenreEspace,
                                                       uint32_t AUtilisateur) const {
  if (AGenreEspace == TGenreEspaceControle::Espace_Professeur) {
    IBaseControleSecuriteHttp* relations = BaseControle();
    const TypeAutorisationModeEnseignant* droits =
        relations ? relations->AutorisationsInternetProfesseur(AUtilisateur) : nullptr;
    switch (FGenreSaisie) {
      case GenreSaisieHttp_SaisieNotes:
        return droits && droits->AccesNotesEtDevoirs;
      case GenreSaisieHttp_SaisieAppreciationsGenerales:
        return droits && droits->AutProfPrincipal.SaisieAppGenerale;
      case GenreSaisieHttp_SaisieCahierDeTextes:
      case GenreSaisieHttp_SaisieCDTProgressions:
        return droits && droits->AutCahierDeTexte.SaisieCahierDeTexte;
      // Either way of calling the roll is enough here. What the roll may contain is checked
      // afterwards by AppelAutorise.
      case GenreSaisieHttp_SaisieAbsences:
        return droits && (droits->AutAbsence.AfficherSaisieAppelEtVS ||
                          droits->AutAbsence.AfficherSaisieAncienAppel);
      case GenreSaisieHttp_SaisieInformations:
        return droits && droits->ModifierFicheProf;
      case GenreSaisieHttp_SaisieEvaluations:
        return droits && droits->AutCompetence.SaisirEvaluations;
      case GenreSaisieHttp_SaisieDossiersVieScolaire:
        return droits && (droits->AutDossierVieScolaire.CreerDossierVieScolaire ||
                          droits->AutDossierVieScolaire.ModifierDossierVieScolaire);
      case GenreSaisieHttp_SaisieSuivisAbsenceRetard:
        return false;
      case GenreSaisieHttp_SaisieAgenda:
        return droits && droits->SaisieAgenda;
      default:
        return true;
    }
  }
  if (AGenreEspace == TGenreEspaceControle::Espace_Etablissement) {
    IBaseControleSecuriteHttp* relations = BaseControle();
    // Turns a missing relations base into a refusal, so the cases below need not test it.
    auto droit = [relations, AUtilisateur](TDroitPersonnelControle ADroit) {
      return relations && relations->DroitInternetPersonnel(AUtilisateur, ADroit);
    };
    switch (FGenreSaisie) {
      // These writes are closed to the staff space whatever the rights of the person.
      case GenreSaisieHttp_SaisieNotes:
      case GenreSaisieHttp_SaisieAppreciationsGenerales:
      case GenreSaisieHttp_SaisieCahierDeTextes:
      case GenreSaisieHttp_SaisieCDTProgressions:
        return false;
      case GenreSaisieHttp_SaisieAbsences:
        return droit(TDroitPersonnelControle::AutAbsence_AutoriserSaisie_AncienAppel);
      case GenreSaisieHttp_SaisieInformations:
        return droit(TDroitPersonnelControle::AutInfos_ModifierFichePersonnel);
      case GenreSaisieHttp_SaisieEvaluations:
        return droit(TDroitPersonnelControle::AutCompetence_SaisirEvaluations);
      case GenreSaisieHttp_SaisieDossiersVieScolaire:
        return true;
      case GenreSaisieHttp_SaisieSuivisAbsenceRetard:
        return droit(TDroitPersonnelControle::AutAbsence_AutoriserSaisie_Suivi);
      case GenreSaisieHttp_SaisieAgenda:
        return droit(TDroitPersonnelControle::AutVieEtablissement_AutoriserSaisieAgendas);
      default:
        return true;
    }
  }
  return true;
}

// Goes from the general to the particular: first the right to that kind of write, then the rights
// to what it carries. Passing the first does not give the second, and a write with several
// restricted entries needs the right to each.
void TControleSecuriteSaisieAutorisee::Controler(TParametresHttpConsultation& AParametres) {
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  const TypeGenreEspace espace = AParametres.GenreEspace();
  // Stays ahead of the early return so that a repeat is refused as well if the user does not have
  // the right.
  Refuser(SaisieAutorisee(espace, utilisateur), false);
  // The repeat of a waiting write carries no entry.
  if (AParametres.FEstUneAttente) return;
  // A teacher may call the roll without being let to enter absences or latenesses, or to send a
  // pupil to the infirmary.
  if (FGenreSaisie == GenreSaisieHttp_SaisieAbsences) {
    // The three tests are independent. A roll with both an absence and a passage to the infirmary
    // needs both rights, and a roll with none of these entries passes.
    if (SaisieAvecMembre(AParametres, {"Absent"}))
      Refuser(AppelAutorise(espace, utilisateur, TypeEntreeAppel::Absence), false, "Absent");
    if (SaisieAvecMembre(AParametres, {"Retard", "DureeRetard"}))
      Refuser(AppelAutorise(espace, utilisateur, TypeEntreeAppel::Retard), false, "Retard");
    if (SaisieAvecMembre(AParametres, {"PassageInfirmerie"}))
      Refuser(AppelAutorise(espace, utilisateur, TypeEntreeAppel::PassageInfirmerie), false,
              "PassageInfirmerie");
  }
  // A parent changes on his personal page only what the school lets him change there, whatever
  // the page he was sent offered.
  if (FGenreSaisie == GenreSaisieHttp_SaisieInformations &&
      espace == TGenreEspaceControle::Espace_Parent) {
    IBaseControleSecuriteHttp* relations = BaseControle();
    // The flag selects both the block of the write and the question put to the school, so the two
    // must stay paired. A write that carries neither block is not refused here.
    for (const bool autorisations : {false, true}) {
      const char* bloc = autorisations ? "Autorisations" : "Informations";
      if (SaisieAvecMembre(AParametres, {bloc}))
        Refuser(relations && relations->InfosPersoParentModifiables(autorisations), false, bloc);
    }
  }
  if (FGenreSaisie == GenreSaisieHttp_SaisieCarnetCorrespondance) {
    // The book's entry is the day's defect when it says one; anything else it carries is a note
    // to the parents, each with its own right.
    const bool defaut = SaisieAvecMembre(AParametres, {"DefautCarnet"});
    if (defaut)
      Refuser(CarnetAutorise(espace, utilisateur, TypeEntreeCarnet::DefautCarnet), false,
              "DefautCarnet");
    // The first half of the test covers a write without a defect: it needs the right to write to
    // the parents even if neither member is there. A defect alone asks for its own right, and a
    // defect with a comment asks for both.
    if (!defaut || SaisieAvecMembre(AParametres, {"Commentaire", "Publiee"}))
      Refuser(CarnetAutorise(espace, utilisateur, TypeEntreeCarnet::ObservationParents), false,
              "ObservationParents");
  }
}

// Separate rights exist for the day's defect and for a note to the parents, and holding one says
// nothing of the other. A missing profile or relations base gives false.
bool TControleSecuriteSaisieAutorisee::CarnetAutorise(TypeGenreEspace AGenreEspace,
                                                      uint32_t AUtilisateur,
                                                      TypeEntreeCarnet AEntree) const {
  IBaseControleSecuriteHttp* relations = BaseControle();
  if (AGenreEspace == TGenreEspaceControle::Espace_Professeur) {
    const TypeAutorisationModeEnseignant* droits =
        relations ? relations->AutorisationsInternetProfesseur(AUtilisateur) : nullptr;
    return droits && (AEntree == TypeEntreeCarnet::DefautCarnet
                          ? droits->AutAbsence.SaisieDefautCDC
                          : droits->AutAbsence.SaisieObservationAuxParents);
  }
  if (AGenreEspace == TGenreEspaceControle::Espace_Etablissement)
    return relations &&
           relations->DroitInternetPersonnel(
               AUtilisateur,
               AEntree == TypeEntreeCarnet::DefautCarnet
                   ? TDroitPersonnelControle::AutPunition_AutoriserSaisie_DefautCarnet
                   : TDroitPersonnelControle::AutPunition_AutoriserSaisie_ObservationsParents);
  // The book is kept in those two spaces only.
  return false;
}

// Restricts teachers, on desktop and phone. In the other spaces the right to the write as a whole,
// tested first in Controler, is what counts.
bool TControleSecuriteSaisieAutorisee::AppelAutorise(TypeGenreEspace AGenreEspace,
                                                     uint32_t AUtilisateur,
                                                     TypeEntreeAppel AEntree) const {
  if (AGenreEspace != TGenreEspaceControle::Espace_Professeur &&
      AGenreEspace != TGenreEspaceControle::Mobile_Professeur)
    return true;
  IBaseControleSecuriteHttp* relations = BaseControle();
  const TypeAutorisationModeEnseignant* droits =
      relations ? relations->AutorisationsInternetProfesseur(AUtilisateur) : nullptr;
  if (!droits) return false;
  switch (AEntree) {
    case TypeEntreeAppel::Absence:
      return droits->AutAbsence.SaisieAppelAbsence;
    case TypeEntreeAppel::Retard:
      return droits->AutAbsence.SaisieAppelRetard;
    case TypeEntreeAppel::PassageInfirmerie:
      return droits->AutAbsence.SaisiePassageInfirmerie;
  }
  // Reached only by a value outside the three entries, which is refused.
  return false;
}

void TControleSecuriteIManuelNathan::Controler(TParametresHttpConsultation& AParametres) {
  if (AParametres.FEstUneAttente) return;
  TParametresHttpSessionMrv& session = AParametres.FParametresSession;
  // Starts as a refusal, so a space without a case below is turned away.
  bool accepte = false;
  switch (AParametres.GenreEspace()) {
    case TGenreEspaceControle::Espace_Professeur:
    case TGenreEspaceControle::Espace_Eleve:
      accepte = session.FAutoriserNathan;
      break;
    // For a parent the session's flag is not enough: the pupil he is acting for, given by
    // NumeroMembre, must also have a digital textbook.
    case TGenreEspaceControle::Espace_Parent: {
      IBaseControleSecuriteHttp* relations = BaseControle();
      accepte = session.FAutoriserNathan && relations &&
                relations->EleveAvecManuelNumerique(AParametres.NumeroMembre);
      break;
    }
    default:
      break;
  }
  Refuser(accepte, false);
}

// Asks about the space and no user, since someone recovering a password cannot be expected to be
// signed in. Spaces other than the two named are refused before the relations base is asked.
void TControleSecuriteRecupereMDP::Controler(TParametresHttpConsultation& AParametres) {
  TypeGenreEspace espace = AParametres.GenreEspace();
  IBaseControleSecuriteHttp* relations = BaseControle();
  Refuser((espace == TGenreEspaceControle::Espace_Parent ||
           espace == TGenreEspaceControle::Espace_Eleve) &&
              relations && relations->RecuperationMotDePassePossible(espace),
          false);
}

// The kind of user goes with the number, because a number designates a row only within its own
// table. This control and the next two leave the whole decision to the relations base and differ
// only in the question they ask it.
void TControleSecuriteRencontreDesiderata::Controler(TParametresHttpConsultation& AParametres) {
  IBaseControleSecuriteHttp* relations = BaseControle();
  Refuser(relations && relations->RencontreDesiderataAutorise(
                           AParametres.FParametresSession.FNumeroUtilisateur,
                           GenreUtilisateurDEspace(AParametres.GenreEspace())),
          false);
}

void TControleSecuriteReservationCreneauxLibres::Controler(
    TParametresHttpConsultation& AParametres) {
  IBaseControleSecuriteHttp* relations = BaseControle();
  Refuser(relations && relations->ReservationCreneauxLibresAutorisee(
                           AParametres.FParametresSession.FNumeroUtilisateur,
                           GenreUtilisateurDEspace(AParametres.GenreEspace())),
          false);
}

void TControleSecuriteAccesRencontres::Controler(TParametresHttpConsultation& AParametres) {
  IBaseControleSecuriteHttp* relations = BaseControle();
  Refuser(relations && relations->AccesRencontresAutorise(
                           AParametres.FParametresSession.FNumeroUtilisateur,
                           GenreUtilisateurDEspace(AParametres.GenreEspace())),
          false);
}

// A null control is dropped here, which is what lets Controler call the entries without testing
// them.
void TListeControleSecurite::AjouterSecurite(TRef<TControleSecurite> AControle) {
  if (AControle) FControles.push_back(std::move(AControle));
}

// Runs the controls in the order they were added. The first to throw stops the loop, so the later
// ones do not run and the message is that of the first refusal. A control that relies on what
// another has established must be added after it. An empty list accepts the request.
void TListeControleSecurite::Controler(TParametresHttpConsultation& AParametres) {
  for (const TRef<TControleSecurite>& controle : FControles) controle->Controler(AParametres);
}

}  // namespace calvane
