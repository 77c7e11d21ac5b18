/*
 * Words the convocations to the school-life office: their date, their comment, the events behind
 * them and the full sentence. A convocation does not list its events; each event row carries the
 * convocation's number, so EvenementsConvocation scans the event table and hands each match to the
 * formatter or table of its kind. TexteConvocation instead works from the convocation row alone,
 * plus the staff member's name when one is recorded.
 */
#include "schooldata/visu/RequetesVisu_ConvocationVieScolaire.h"

#include <array>

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/visu/RequetesVisu_AbsenceEleve.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "schooldata/visu/RequetesVisu_Punition.h"
#include "schooldata/visu/RequetesVisu_Retard.h"
#include "schooldata/visu/TextesVisu.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

namespace {

// Texts are chosen by position: 0 to 2 open an event, 3 and 4 are the two sentences, 5 is the
// fixed absence notice. The number and order of the %s marks must match the arguments given in
// TexteConvocation: name, date, time for 3, and date, time for 4.
constexpr std::array kTextesConvocationVisu{
    TChaineRessource{"RequetesVisu_ConvocationVieScolaire_Retard", 99540, "Retard"},
    TChaineRessource{"RequetesVisu_ConvocationVieScolaire_Absence", 99541, "Absence"},
    TChaineRessource{"RequetesVisu_ConvocationVieScolaire_Punition", 99542, "Punition"},
    TChaineRessource{"RequetesVisu_ConvocationVieScolaire_Par", 99543,
                     "Convocation à la vie scolaire par %s le %s à %s"},
    TChaineRessource{"RequetesVisu_ConvocationVieScolaire_Sans", 99544,
                     "Convocation à la vie scolaire le %s à %s"},
    TChaineRessource{"RequetesVisu_ConvocationVieScolaire_NonReglee", 99545,
                     "Cet élève a une absence non réglée"}};

std::string TexteConvocationVisu(size_t ARang) {
  return ChaineRessource(kTextesConvocationVisu[ARang]);
}

}  // namespace

void EnregistrerRequetesVisu_ConvocationVieScolaire() {
  DeclarerChainesRessources(kTextesConvocationVisu);
}

std::string TRequetesVisuConvocationVieScolaire::DateConvocation(uint32_t ANumero) const {
  const TypeConvocationVieScolaire* convocation = LigneVisu(FSources.Convocations, ANumero);
  return convocation ? DateSystemeVisu(convocation->DTConvocation) : std::string();
}

std::string TRequetesVisuConvocationVieScolaire::CommentaireConvocation(uint32_t ANumero) const {
  const TypeConvocationVieScolaire* convocation = LigneVisu(FSources.Convocations, ANumero);
  return convocation ? convocation->Commentaire : std::string();
}

std::string TRequetesVisuConvocationVieScolaire::JoindreAvecSeparateur(
    std::string_view ATexte, std::string_view AAjout, std::string_view ASeparateur) {
  // Lets a loop start from an empty string without a leading separator.
  if (ATexte.empty()) return std::string(AAjout);
  return Formater("%s%s%s", {ATexte, ASeparateur, AAjout});
}

std::string TRequetesVisuConvocationVieScolaire::EvenementsConvocation(uint32_t ANumero) const {
  if (!LigneVisu(FSources.Convocations, ANumero)) return {};
  std::string texte;
  // The scan covers the whole event table, and the events appear in the order in which
  // ListeNumeros gives their numbers.
  for (uint32_t numero : FSources.Evenements.ListeNumeros()) {
    const TypeConvocationVieScolaireEvenement& evenement = FSources.Evenements.Donnees(numero);
    if (evenement.NumeroConvocationVS != ANumero) continue;
    std::string ajout;
    // NumeroGenreVS has no meaning without the kind: it is the number of a late arrival, an
    // absence, a pupil's observation or a punishment, each looked up in a different place.
    switch (evenement.GenreConvocationVS) {
      case CVS_Retard:
        ajout = Formater("%s %s", {TexteConvocationVisu(0), FSources.VisuRetards.DateRetard(
                                                                evenement.NumeroGenreVS, false)});
        break;
      case CVS_Absence:
        ajout = Formater(
            "%s %s", {TexteConvocationVisu(1),
                      FSources.VisuAbsences.PeriodeAbsence(evenement.NumeroGenreVS, true, false)});
        break;
      case CVS_Observation:
        // Two steps are needed, since the pupil's row only points to the observation that holds
        // the label. If either row is missing the addition stays empty and the event is left out.
        if (const TypeObservationIndividuEleve* observationEleve =
                LigneVisu(FSources.ObservationsEleves, evenement.NumeroGenreVS)) {
          if (const TypeObservation* observation =
                  LigneVisu(FSources.Observations, observationEleve->NumeroObservation))
            ajout = observation->Libelle;
        }
        break;
      case CVS_Punition:
        ajout = Formater("%s %s",
                         {TexteConvocationVisu(2),
                          FSources.VisuPunitions.DateDemandePunition(evenement.NumeroGenreVS)});
        break;
      // Behaviour events add no text, so the test after the switch passes over them.
      case CVS_Comportement:
        break;
    }
    // Skipping empty additions avoids two separators in a row: a late arrival, a behaviour event
    // and an absence give "Retard ... , Absence ...".
    if (!ajout.empty()) texte = JoindreAvecSeparateur(texte, ajout, " , ");
  }
  return texte;
}

std::string TRequetesVisuConvocationVieScolaire::TexteConvocation(int32_t AGenre,
                                                                  uint32_t ANumero) const {
  // The absence notice is fixed, so it is returned before any row is read and does not depend on
  // ANumero.
  if (AGenre == 1) return TexteConvocationVisu(5);
  if (AGenre != 0) return {};
  const TypeConvocationVieScolaire* convocation = LigneVisu(FSources.Convocations, ANumero);
  if (!convocation) return {};
  // Date and time are both taken from the one DTConvocation value, so they describe the same
  // moment.
  const std::string date = DateSystemeVisu(convocation->DTConvocation);
  const std::string heure = TXiLibelleHoraire::HeureEnChaine(convocation->DTConvocation);
  // A zero staff number selects the sentence without "par", which avoids a gap where the name
  // would stand. With a name the text reads "Convocation à la vie scolaire par <name> le <date> à
  // <time>".
  if (convocation->NumeroIndividu != 0)
    return Formater(TexteConvocationVisu(3),
                    {FSources.VisuPersonnels.Nom(convocation->NumeroIndividu, MNP_Civ_Nom_Prenom),
                     date, heure});
  return Formater(TexteConvocationVisu(4), {date, heure});
}

}  // namespace calvane
