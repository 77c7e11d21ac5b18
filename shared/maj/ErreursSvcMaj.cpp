/*
 * Defines the errors of the update service as objects that can travel between processes. Each one
 * carries raw details, such as a version, a code or a process, and builds its message from them
 * only when asked. Writing and reading both begin with the base class and then take the same
 * fields in the same order; a change on one side needs the same change on the other. The
 * registration at the end declares the texts and the classes, and must have run before these are
 * relied on.
 */
#include "shared/maj/ErreursSvcMaj.h"

#include "foundation/texte/Format.h"
#include "shared/maj/EvenementsSvcMaj.h"

namespace calvane {

namespace {

constexpr TChaineRessource KSVersionInexistante{"ErreursSvcMaj_SVersionInexistante", 66550,
                                                "La version %s n'est pas disponible."};
// The %s takes the version as text: with 5.2.0 the message reads "La version 5.2.0 est déjà en
// cours de téléchargement."
constexpr TChaineRessource KSVersionEnCours{"ErreursSvcMaj_SVersionEnCours", 66551,
                                            "La version %s est déjà en cours de téléchargement."};
constexpr TChaineRessource KSTypeMimeNonValide{"ErreursSvcMaj_STypeMimeNonValide", 66552,
                                               "Le Type Mime n'est pas valide : %s "};
constexpr TChaineRessource KSFichierNonSigne{
    "ErreursSvcMaj_SFichierNonSigne", 66553,
    "Le fichier reçu n'est pas correctement signe. Code Erreur : %s"};
constexpr TChaineRessource KSInstallation{
    "ErreursSvcMaj_SInstallation", 66554,
    "Un processus en exécution empêche le lancement de l'installation. %s "};

// Empties the target before reading, so that no part of an earlier value can remain in an error
// object that is read into twice.
void LireTexte(IFormatter& AFormateur, std::string& AValeur) {
  AValeur.clear();
  AFormateur.LireString(AValeur);
}

}  // namespace

std::string TSvcMajErreurVersionInexistante::GetMessage() {
  // Composed at each call from the version held, so an error that has been read back gives its
  // message without the text having to be sent by this class.
  return Formater(ChaineRessource(KSVersionInexistante), {FVersion});
}
void TSvcMajErreurVersionInexistante::Serialiser(IFormatter& AFormateur,
                                                 const TCustomFormatSerialisation& AFormat) {
  // The base part goes first because Deserialiser reads it first; swapping the two calls would
  // shift every field after them.
  TErreur::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FVersion);
}
void TSvcMajErreurVersionInexistante::Deserialiser(IFormatter& AFormateur,
                                                   const TCustomFormatSerialisation& AFormat) {
  TErreur::Deserialiser(AFormateur, AFormat);
  LireTexte(AFormateur, FVersion);
}

std::string TSvcMajErreurVersionEnCours::GetMessage() {
  return Formater(ChaineRessource(KSVersionEnCours), {FVersion});
}
void TSvcMajErreurVersionEnCours::Serialiser(IFormatter& AFormateur,
                                             const TCustomFormatSerialisation& AFormat) {
  TErreur::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FVersion);
}
void TSvcMajErreurVersionEnCours::Deserialiser(IFormatter& AFormateur,
                                               const TCustomFormatSerialisation& AFormat) {
  TErreur::Deserialiser(AFormateur, AFormat);
  LireTexte(AFormateur, FVersion);
}

std::string TSvcMajErreurConnecWinHttp::GetMessage() {
  // Borrows the label of a temporary connection event built on the same code, so the error and the
  // event have the same wording. That is why this class has no text of its own above.
  return Creer<TEvenementErrConnecWinHttp>(FCodeErreur)->GetLibelle();
}
void TSvcMajErreurConnecWinHttp::Serialiser(IFormatter& AFormateur,
                                            const TCustomFormatSerialisation& AFormat) {
  TErreur::Serialiser(AFormateur, AFormat);
  // Here the code is a number, written and read as an integer; TSvcMajErreurFichierNonSigne
  // carries its code as text.
  AFormateur.EcrireInteger(FCodeErreur);
}
void TSvcMajErreurConnecWinHttp::Deserialiser(IFormatter& AFormateur,
                                              const TCustomFormatSerialisation& AFormat) {
  TErreur::Deserialiser(AFormateur, AFormat);
  AFormateur.LireInteger(FCodeErreur);
}

std::string TSvcMajErreurTypeMimeNonValide::GetMessage() {
  // Only the MIME type is shown; the content of the response is carried along but does not appear
  // in the message.
  return Formater(ChaineRessource(KSTypeMimeNonValide), {FTypeMime});
}
void TSvcMajErreurTypeMimeNonValide::Serialiser(IFormatter& AFormateur,
                                                const TCustomFormatSerialisation& AFormat) {
  TErreur::Serialiser(AFormateur, AFormat);
  // Type first, then content: both are strings, so an order that differed from the reading side
  // would swap them without any error.
  AFormateur.EcrireString(FTypeMime);
  AFormateur.EcrireString(FContenuReponse);
}
void TSvcMajErreurTypeMimeNonValide::Deserialiser(IFormatter& AFormateur,
                                                  const TCustomFormatSerialisation& AFormat) {
  TErreur::Deserialiser(AFormateur, AFormat);
  LireTexte(AFormateur, FTypeMime);
  LireTexte(AFormateur, FContenuReponse);
}

std::string TSvcMajErreurFichierNonSigne::GetMessage() {
  // The code is inserted as the text it is held in, with no conversion to or from a number.
  return Formater(ChaineRessource(KSFichierNonSigne), {FCodeErreur});
}
void TSvcMajErreurFichierNonSigne::Serialiser(IFormatter& AFormateur,
                                              const TCustomFormatSerialisation& AFormat) {
  TErreur::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FCodeErreur);
}
void TSvcMajErreurFichierNonSigne::Deserialiser(IFormatter& AFormateur,
                                                const TCustomFormatSerialisation& AFormat) {
  TErreur::Deserialiser(AFormateur, AFormat);
  LireTexte(AFormateur, FCodeErreur);
}

std::string TSvcMajErreurInstallation::GetMessage() {
  // The process text lands after the full stop of the fixed sentence, so it reads as an addition
  // to it and may be empty without breaking the sentence.
  return Formater(ChaineRessource(KSInstallation), {FProcessus});
}
void TSvcMajErreurInstallation::Serialiser(IFormatter& AFormateur,
                                           const TCustomFormatSerialisation& AFormat) {
  TErreur::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FProcessus);
}
void TSvcMajErreurInstallation::Deserialiser(IFormatter& AFormateur,
                                             const TCustomFormatSerialisation& AFormat) {
  TErreur::Deserialiser(AFormateur, AFormat);
  LireTexte(AFormateur, FProcessus);
}

void EnregistrerErreursSvcMaj() {
  // Five texts for six classes: the connection error takes its wording from an event. A new text
  // must be added to this table as well as defined above.
  static constexpr TChaineRessource chaines[] = {KSVersionInexistante, KSVersionEnCours,
                                                 KSTypeMimeNonValide, KSFichierNonSigne,
                                                 KSInstallation};
  DeclarerChainesRessources(chaines);
  // Each serialisable error is declared by its own line, so a new class needs one here too.
  TObjetSerialisable::DeclarerMetaInfo<TSvcMajErreurVersionInexistante>();
  TObjetSerialisable::DeclarerMetaInfo<TSvcMajErreurVersionEnCours>();
  TObjetSerialisable::DeclarerMetaInfo<TSvcMajErreurConnecWinHttp>();
  TObjetSerialisable::DeclarerMetaInfo<TSvcMajErreurTypeMimeNonValide>();
  TObjetSerialisable::DeclarerMetaInfo<TSvcMajErreurFichierNonSigne>();
  TObjetSerialisable::DeclarerMetaInfo<TSvcMajErreurInstallation>();
  // The events are registered along with the errors because the connection error depends on one of
  // them for its message.
  EnregistrerEvenementsSvcMaj();
}

}  // namespace calvane
