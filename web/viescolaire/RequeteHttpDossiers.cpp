/*
 * Builds a pupil's school-life files for two kinds of reader, a teacher or a family, from one walk
 * over the files and their elements. The teacher's space lifts the publication filter, lets the
 * request choose the period and adds attached documents; the other spaces get the published rows
 * of the full year. After the files, a teacher also receives a count per kind of event, with
 * details and a class average. The list node is created with the first file kept, and its absence
 * at the end brings a message instead.
 */
#include "web/viescolaire/RequeteHttpDossiers.h"

#include <cmath>
#include <string>

#include "foundation/formatage/HttpChaine.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/Requetes_Retard.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/publication/GenresEvenementsVieScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_ActeurDossier.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "schooldata/visu/RequetesVisu_Dossier.h"
#include "schooldata/visu/RequetesVisu_ElementDossier.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "sessions/scolaire/ParametresHttpSessionMrv.h"
#include "web/documents/UtilitaireHttpFichiersExternes.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/viescolaire/LecteurParametresAppel.h"
#include "web/viescolaire/UtilitaireHttpAbsence.h"

namespace calvane {

namespace {

using X = TXmlNoeudsReponse;

// The element kinds as a teacher's count lists them.
constexpr TypeGenreElementDossier KOrdreGenres[] = {GE_Absence,      GE_Retard,   GE_Communication,
                                                    GE_Dispense,     GE_Punition, GE_Sanction,
                                                    GE_ConvocationVS};

// The web kind of an element's school-life row; -1 when the row has none here.
int64_t GenreWebDElement(TypeGenreElementDossier AGenre) {
  // The kinds listed here must be the same as in ElementLie: a kind added there alone would be
  // written with genre -1, and one added here alone would get no node.
  switch (AGenre) {
    case GE_Absence:
      return HttpRessource_Absence;
    case GE_Retard:
      return HttpRessource_Retard;
    case GE_Punition:
      return HttpRessource_Punition;
    case GE_Sanction:
      return HttpRessource_Sanction;
    case GE_Dispense:
      return HttpRessource_Dispense;
    case GE_Communication:
      return HttpRessource_Communication;
    case GE_ConvocationVS:
      return HttpRessource_ConvocationVS;
    default:
      return -1;
  }
}

// Writes one row of any table under a given name, and returns an empty node when the row does not
// exist. The table type cannot be deduced from the arguments, so the caller names it. The optional
// genre stays -1 for rows that have no kind to announce.
template <class T>
TNoeudXml Ligne(TBaseXiMrv& ABase, const TXmlDonnee& AXml, const TNoeudXml& AParent,
                const char* ANom, uint32_t ANumero, std::string_view ALibelle,
                int64_t AGenre = -1) {
  auto& table = TableDeBase<T>(ABase);
  if (!table.ArticleExiste(ANumero)) return {};
  TXmlUtilitaireXi utilitaire(table, nullptr);
  utilitaire.SetXmlDonnee(&AXml);
  return X::CreerNoeudArticle(utilitaire, AParent, ANom, ANumero, AGenre, ALibelle);
}

// "Element": the element's school-life row under its web kind; none when the row is missing or
// its kind has no web form.
TNoeudXml ElementLie(TBaseXiMrv& ABase, const TXmlDonnee& AXml, const TNoeudXml& AParent,
                     const TypeElementDossier& AElement) {
  // The element holds a number whose table depends on its kind, so each case must name the table
  // that matches; the same number read in another table would be an unrelated row.
  const int64_t genre = GenreWebDElement(AElement.GenreElement);
  const uint32_t numero = AElement.NumeroElement;
  switch (AElement.GenreElement) {
    case GE_Absence:
      return Ligne<TXiAbsenceEleve>(ABase, AXml, AParent, "Element", numero, {}, genre);
    case GE_Retard:
      return Ligne<TXiRetard>(ABase, AXml, AParent, "Element", numero, {}, genre);
    case GE_Punition:
      return Ligne<TXiPunition>(ABase, AXml, AParent, "Element", numero, {}, genre);
    case GE_Sanction:
      return Ligne<TXiSanction>(ABase, AXml, AParent, "Element", numero, {}, genre);
    case GE_Dispense:
      return Ligne<TXiDispense>(ABase, AXml, AParent, "Element", numero, {}, genre);
    case GE_Communication:
      return Ligne<TXiCommunication>(ABase, AXml, AParent, "Element", numero, {}, genre);
    case GE_ConvocationVS:
      return Ligne<TXiConvocationVieScolaire>(ABase, AXml, AParent, "Element", numero, {}, genre);
    default:
      return {};
  }
}

}  // namespace

// Rows of one pupil between the first and last dates of the school year, for the three kinds that
// are detailed row by row. Both the pupil's detail and the class total use it, so the average is
// made of the same sort of rows as the list beside it. Another kind gives an empty list, as does a
// base without the requests needed.
std::vector<uint32_t> TRequeteHttpDossiers::LignesDeLAnnee(TypeGenreElementDossier AGenre,
                                                           uint32_t AEleve) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const auto& annee = ParametresDeBase<TParametresAnnee>(base);
  const TDateTime debut = annee.GetPremiereDate();
  const TDateTime fin = annee.GetDerniereDate();
  switch (AGenre) {
    case GE_Absence:
      if (auto* absences = base.Requetes<TRequetesAbsenceEleve>())
        return absences->ListerAbsencesSurPeriode(AEleve, debut, fin);
      return {};
    case GE_Retard:
      if (auto* retards = base.Requetes<TRequetesRetard>())
        return retards->ListerRetardsSurPeriode(AEleve, false, debut, fin);
      return {};
    case GE_Punition:
      // Punishments are read straight from their table, whereas the two other kinds go through
      // request objects that may be absent.
      return TableDeBase<TXiPunition>(base).PunitionsDEleveEntreDates(AEleve, debut, fin);
    default:
      return {};
  }
}

// Writes a pupil's exchanges, whatever their date. An exchange is written even when its medium is
// unknown, but it then has neither nature, interlocutor nor date, since these hang from the nature
// node.
void TRequeteHttpDossiers::AjouterCommunications(const TNoeudXml& ADetail, uint32_t AEleve) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  auto& communications = TableDeBase<TXiCommunication>(base);
  auto& medias = TableDeBase<TXiMedia>(base);
  TXmlUtilitaireXi utilitaireCommunications(communications, nullptr);
  utilitaireCommunications.SetXmlDonnee(&FUtilitaires.XmlDonnee());
  TXmlUtilitaireXi utilitaireMedias(medias, nullptr);
  utilitaireMedias.SetXmlDonnee(&FUtilitaires.XmlDonnee());
  for (uint32_t communication : communications.CommunicationsDEleve(AEleve)) {
    if (!communications.ArticleExiste(communication)) continue;
    const TypeCommunication& ligne = communications.Donnees(communication);
    const TNoeudXml noeud =
        X::CreerNoeudArticle(utilitaireCommunications, ADetail, "Communication", communication);
    // Must come after the node is created, so the exchange itself still shows.
    if (!medias.ArticleExiste(ligne.NumeroMedia)) continue;
    const TypeMedia& media = medias.Donnees(ligne.NumeroMedia);
    const TNoeudXml nature =
        X::CreerNoeudArticle(utilitaireMedias, noeud, "Nature", ligne.NumeroMedia,
                             static_cast<int64_t>(media.OrigineCreation), media.Libelle);
    X::CreerString(nature, "Code", media.Code);
    // A medium that does not send carries the family's answers.
    X::CreerBoolean(nature, "EstReponse", !media.Envoi);
    X::CreerString(nature, "Interlocuteur", ligne.Interlocuteur);
    X::CreerDateTime(nature, "Date", ligne.Date);
  }
}

// Adds the person behind an element when that person can be named. Nothing is written for number
// 0, for another kind of author, for a row that no longer exists or when the matching writer is
// not set.
void TRequeteHttpDossiers::AjouterAuteur(const TNoeudXml& AElement,
                                         const TypeAuteurElement& AAuteur) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  const TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  // Only teachers and staff members are people a file's reader can be shown.
  const bool existe = AAuteur.Genre == GIA_Professeur
                          ? TableDeBase<TXiProfesseur>(base).ArticleExiste(AAuteur.Numero)
                          : AAuteur.Genre == GIA_Personnel &&
                                TableDeBase<TXiPersonnel>(base).ArticleExiste(AAuteur.Numero);
  // Every kind but teacher falls on the staff writer here; that does no more than fill the
  // pointer, because the existence test above has already turned the other kinds down.
  const TXmlUtilitaireXi* personnes =
      AAuteur.Genre == GIA_Professeur ? xml.FProfesseur : xml.FPersonnel;
  if (AAuteur.Numero != 0 && existe && personnes)
    X::CreerNoeudArticle(*personnes, AElement, "RespAdmin", AAuteur.Numero,
                         static_cast<int64_t>(AAuteur.Genre));
}

// Average number of events per pupil, rounded to a whole number. The first test avoids a division
// by zero for an empty class and gives 0 for a total that is not positive. A total of 7 over 3
// pupils is 2.33 and gives 2; 5 over 2 is 2.5 and gives 2; 7 over 2 is 3.5 and gives 4.
uint32_t TRequeteHttpDossiers::MoyenneClasse(int64_t ATotal, int64_t AEleves) {
  if (AEleves <= 0 || ATotal <= 0) return 0;
  // The default rounding mode rounds halves to the even neighbour.
  return static_cast<uint32_t>(
      std::nearbyint(static_cast<double>(ATotal) / static_cast<double>(AEleves)));
}

// Works in order: who is asking and for which pupil, the period, the files with their elements,
// the teacher's counts, then the message when no file was written. The check on the pupil must
// stay ahead of any reading of files.
void TRequeteHttpDossiers::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  TXmlDonnee& xml = FUtilitaires.XmlDonnee();
  const bool professeur = AParametres.GenreEspace() == Espace_Professeur;
  const TLecteurParametresAppel lecteur(AParametres.FNoeudParametres);
  const uint32_t eleve = lecteur.Ligne(xml.FEleve, "Eleve");
  // A family reads the files of the pupil it follows, whatever pupil the browser names.
  RefuserAutreEleveQueLeMembre(AParametres, eleve);
  auto& annee = ParametresDeBase<TParametresAnnee>(base);
  // These defaults stand for a reader who is not a teacher: a period sent in such a request is not
  // read, and the whole year is used.
  TypeChoixNotation choix = AnneeComplete;
  uint32_t periode = 0;
  if (professeur) {
    // A teacher without this right gets an empty answer, without even the closing message.
    if (!TableDeBase<TXiProfesseur>(base)
             .AutorisationDeProfesseur(AParametres.FParametresSession.FNumeroUtilisateur)
             .AutInternet.AutDossierVieScolaire.AccesDossierVieScolaire)
      return;
    auto& periodes = TableDeBase<TXiPeriodeNotation>(base);
    TXmlUtilitaireXi utilitairePeriodes(periodes, nullptr);
    utilitairePeriodes.SetXmlDonnee(&xml);
    // The period is read twice from the same parameter, once for its row and once for its kind;
    // together they tell whether a given period or the whole year is meant.
    periode = lecteur.Ligne(&utilitairePeriodes, "Periode");
    choix = static_cast<TypeChoixNotation>(lecteur.Genre("Periode", 255, AnneeComplete));
  }
  TypePeriodeNotationCalcul calcul;
  // Turns the choice into the two dates that bound the file search below. The first and last dates
  // of the year are passed along for it to work from.
  TableDeBase<TXiPeriodeNotation>(base).RemplirPeriodeNotationCalcul(
      choix, periode, annee.GetPremiereDate(), annee.GetDerniereDate(), calcul);
  // Midnight of today less 365 days. If today is 45500.6 the limit is 45135: a behaviour file
  // dated 45135 is left out, one dated 45136 is kept. The clock is injected, so the limit can be
  // set from outside.
  const TDateTime limite = std::floor(FHorloge.Maintenant()) - 365;

  auto& dossiers = TableDeBase<TXiDossier>(base);
  auto& elements = TableDeBase<TXiElementDossier>(base);
  auto* visuDossier = base.Requetes<TRequetesVisuDossier>();
  auto* visuElement = base.Requetes<TRequetesVisuElementDossier>();
  auto* requetesElements = base.Requetes<TRequetesElementDossier>();
  auto& objets = TableDeBase<TXiObjetDossier>(base);
  TNoeudXml liste;
  // Tells whether at least one file passed the filters. It governs the creation of the list and,
  // at the end, the message.
  bool ecrit = false;
  // With no pupil the loop runs over an empty list, so no file is searched for and the message
  // follows.
  for (uint32_t numero : eleve == 0
                             ? std::vector<uint32_t>{}
                             : dossiers.DossiersDEleveEntreDates(eleve, calcul.DateDebutNotation,
                                                                 calcul.DateFinNotation)) {
    const TypeDossier& dossier = dossiers.Donnees(numero);
    // The teacher sees unpublished files as well; "Publie" below tells him which ones the family
    // can see. The one-year limit that follows makes no such exception and applies to him too.
    if (!(dossier.PublicationWeb || professeur)) continue;
    // A behaviour file is kept from sight after a year.
    if (dossier.GenreCategorieDossier == CD_Comportement && dossier.DateDossier <= limite) continue;
    // Created late so that an answer without files has no empty list.
    if (!ecrit) liste = X::CreerNoeud(AParametres.FNoeud, "ListeDossiers");
    ecrit = true;
    // The category serves twice: as the label, when the display requests exist, and as the node's
    // genre. The label is empty without them.
    const TNoeudXml noeud =
        Ligne<TXiDossier>(base, xml, liste, "Dossier", numero,
                          visuDossier ? visuDossier->CategorieDossier(numero) : std::string(),
                          dossier.GenreCategorieDossier);
    X::CreerString(noeud, "Commentaire", dossier.Commentaire);
    // A file takes the colour of its category.
    X::CreerVariable(
        noeud, "Couleur", TypeHttpVariable::TypeHttpColor,
        THttpChaine::TColorToString(static_cast<int32_t>(
            TRequetesVisuDossier::CouleurCategorieDossier(dossier.GenreCategorieDossier))));
    X::CreerBoolean(noeud, "Publie", dossier.PublicationWeb);
    X::CreerDateTime(noeud, "Date", dossier.DateDossier, false);
    if (objets.ArticleExiste(dossier.NumeroObjetDossier))
      Ligne<TXiObjetDossier>(base, xml, noeud, "Motif", dossier.NumeroObjetDossier,
                             objets.Donnees(dossier.NumeroObjetDossier).Libelle);
    // The staff member and the teacher are tested apart, so a file that names both carries two
    // nodes.
    if (xml.FPersonnel && TableDeBase<TXiPersonnel>(base).ArticleExiste(dossier.NumeroPersonnel))
      X::CreerNoeudArticle(*xml.FPersonnel, noeud, "RespAdmin", dossier.NumeroPersonnel);
    if (xml.FProfesseur && TableDeBase<TXiProfesseur>(base).ArticleExiste(dossier.NumeroProfesseur))
      X::CreerNoeudArticle(*xml.FProfesseur, noeud, "Professeur", dossier.NumeroProfesseur);
    auto& lieux = TableDeBase<TXiLieuDossier>(base);
    if (lieux.ArticleExiste(dossier.NumeroLieuDossier))
      Ligne<TXiLieuDossier>(base, xml, noeud, "Lieu", dossier.NumeroLieuDossier,
                            lieux.Donnees(dossier.NumeroLieuDossier).Nom);
    auto& acteurs = TableDeBase<TXiActeurDossier>(base);
    // The victim and the witness are rows of the same table and differ just by the node's name.
    // One that is not set or no longer exists is skipped.
    for (const auto& [nom, acteur] :
         {std::pair{"Victime", dossier.NumeroVictime}, std::pair{"Temoin", dossier.NumeroTemoin}})
      if (acteurs.ArticleExiste(acteur))
        Ligne<TXiActeurDossier>(base, xml, noeud, nom, acteur, acteurs.Donnees(acteur).Nom);
    // Documents attached to the file itself, looked up by its number and its event kind; those of
    // its elements are added further down.
    if (professeur)
      FUtilitaires.FichiersExternes().AjouterDocumentsDEvenement(noeud, eleve, numero,
                                                                 GEVS_DossierVS);
    for (uint32_t element : elements.ElementsDeDossier(numero)) {
      const TypeElementDossier& ligne = elements.Donnees(element);
      // Publication is decided again for each element: a family may see a file without seeing
      // everything in it.
      if (!(ligne.PublicationWeb || professeur)) continue;
      const TNoeudXml noeudElement = Ligne<TXiElementDossier>(
          base, xml, noeud, "ElementDossier", element,
          visuElement ? visuElement->LibelleElement(element) : std::string(), ligne.GenreElement);
      // The display requests may be missing from the base. The element then keeps its node, with
      // an empty label and without the texts and colour, and this test is repeated below so that
      // the nodes keep their order.
      if (visuElement) {
        X::CreerString(noeudElement, "Titre", visuElement->DetailElement(element));
        X::CreerString(noeudElement, "Commentaire", visuElement->CommentaireElement(element));
        X::CreerString(noeudElement, "Genre",
                       TRequetesVisuElementDossier::LibelleGenre(ligne.GenreElement));
        X::CreerVariable(noeudElement, "Couleur", TypeHttpVariable::TypeHttpColor,
                         THttpChaine::TColorToString(
                             static_cast<int32_t>(visuElement->CouleurElement(element))));
      }
      if (requetesElements)
        X::CreerDateTime(noeudElement, "Date", requetesElements->DateElement(element), false);
      if (visuElement)
        X::CreerString(noeudElement, "ChaineDate", visuElement->DateElement(element));
      // The author's kind and number are worked out from the element, then checked before anything
      // is written.
      if (requetesElements) AjouterAuteur(noeudElement, requetesElements->AuteurDElement(element));
      if (visuElement) {
        X::CreerString(noeudElement, "Interlocuteur", visuElement->InterlocuteurElement(element));
        X::CreerBoolean(noeudElement, "EstReponseCourrier",
                        visuElement->EstCorrespondanceRecue(element));
      }
      X::CreerBoolean(noeudElement, "Publie", ligne.PublicationWeb);
      // A teacher sees the documents kept with a punishment or a sanction of the file.
      if (professeur && (ligne.GenreElement == GE_Punition || ligne.GenreElement == GE_Sanction))
        FUtilitaires.FichiersExternes().AjouterDocumentsDEvenement(
            noeudElement, eleve, ligne.NumeroElement,
            ligne.GenreElement == GE_Punition ? GEVS_Punition : GEVS_Sanction);
      // Empty when the linked row is gone; the element still shows, without the block that
      // follows.
      const TNoeudXml evenement = ElementLie(base, xml, noeudElement, ligne);
      if (evenement) {
        if (ligne.GenreElement == GE_Punition) {
          auto& objetsPunition = TableDeBase<TXiPunition>(base);
          // The existence test must come first, as the row's subject is read right after it. The
          // flag tells whether the subject of the punishment calls for a file.
          const bool obligatoire =
              objetsPunition.ArticleExiste(ligne.NumeroElement) &&
              objets.DossierObligatoire(
                  objetsPunition.Donnees(ligne.NumeroElement).NumeroObjetDossier);
          X::CreerBoolean(evenement, "NecessiteLaCreationDUnDossier", obligatoire);
        }
        // Only an exchange with the family has a medium.
        auto& medias = TableDeBase<TXiMedia>(base);
        // Without the requests the medium is 0, which the next test takes as none.
        const uint32_t media = requetesElements ? requetesElements->MediaDElement(element) : 0;
        if (media != 0 && medias.ArticleExiste(media))
          Ligne<TXiMedia>(base, xml, evenement, "Nature", media, medias.Donnees(media).Libelle,
                          static_cast<int64_t>(medias.Donnees(media).OrigineCreation));
      }
    }
  }

  // Independent of the files written above: a pupil with no file at all still gets his counts, and
  // the message as well.
  if (professeur && eleve != 0 && requetesElements) {
    const TNoeudXml genres = X::CreerNoeud(AParametres.FNoeud, "ListeGenres");
    TRequetesEleve* requetesEleves = base.RequetesEleve();
    const uint32_t classe = requetesEleves ? requetesEleves->ClasseDEleveSurAnnee(eleve) : 0;
    // Stays empty when the pupil has no class over the year. The class is 0 whenever the pupil
    // requests are missing, so the pointer is not null inside the branch below.
    TypeEnsembleCardinal camarades;
    if (classe != 0)
      camarades = requetesEleves->ElevesDeClasse(classe, true, annee.GetPremiereDate(),
                                                 annee.GetDerniereDate());
    // The fixed table gives the order of the counts in the answer. A kind with no event keeps its
    // line there.
    for (TypeGenreElementDossier genre : KOrdreGenres) {
      const TNoeudXml noeud = X::CreerNoeud(genres, "Genre", genre);
      X::CreerString(noeud, "Libelle", TRequetesVisuElementDossier::LibelleGenre(genre));
      const int32_t nombre = requetesElements->NombreEvenementsDEleve(genre, eleve);
      X::CreerInteger(noeud, "Nombre", nombre);
      if (visuElement)
        X::CreerString(noeud, "LibelleDetail", visuElement->LibelleNombrePourEleve(genre, eleve));
      // A count of 0 ends here, so the kind has neither detail nor class average, even if
      // classmates have such events.
      if (nombre == 0) continue;
      // For exemptions, sanctions and summonses none of the branches below applies, and the detail
      // holds nothing but the average.
      const TNoeudXml detail = X::CreerNoeud(noeud, "Detail");
      // Absences, lateness and punishments of the school year; exchanges at every date.
      if (genre == GE_Absence)
        for (uint32_t absence : LignesDeLAnnee(genre, eleve))
          FUtilitaires.Absence().AjouterAbsence(AParametres, detail, false, absence);
      else if (genre == GE_Retard)
        for (uint32_t retard : LignesDeLAnnee(genre, eleve))
          FUtilitaires.Absence().AjouterRetard(AParametres, detail, retard);
      else if (genre == GE_Punition)
        for (uint32_t punition : LignesDeLAnnee(genre, eleve))
          FUtilitaires.Absence().AjouterPunition(detail, punition);
      else if (genre == GE_Communication)
        AjouterCommunications(detail, eleve);
      // Only these kinds are counted over the class, on the same rows; the others average 0.
      int64_t total = 0;
      // Adds up the rows of each pupil of the class. Each one costs a search of its own for each
      // kind, so the work grows with the size of the class. Exchanges are counted by the requests
      // instead, since they are not limited to the year.
      if (genre == GE_Absence || genre == GE_Retard || genre == GE_Punition)
        for (uint32_t camarade : camarades)
          total += static_cast<int64_t>(LignesDeLAnnee(genre, camarade).size());
      else if (genre == GE_Communication)
        for (uint32_t camarade : camarades)
          total += requetesElements->NombreEvenementsDEleve(genre, camarade);
      // Total over the number of pupils in the set: 52 absences in a class of 26 give 2, and a
      // pupil without a class gives 0.
      X::CreerCardinal(detail, "MoyenneClasse",
                       MoyenneClasse(total, static_cast<int64_t>(camarades.Count())));
    }
  }

  // Reached with no pupil, with no file in the period, or when the filters removed them all. The
  // wording differs because a family is told about published files, while a teacher is told about
  // the period he selected.
  if (!ecrit)
    X::CreerString(AParametres.FNoeud, "Message",
                   professeur ? "Aucun dossier particulier pour cet élève sur la période "
                                "sélectionnée"
                              : "Aucun dossier particulier publié");
}

}  // namespace calvane
