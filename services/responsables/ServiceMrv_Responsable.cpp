/*
 * Implements the invocable interface IServiceResponsable and, from the same method list, a whole
 * second class, TServiceResponsableNonApplicable, whose methods all refuse by throwing
 * EOperationNonApplicable. It also gives the list of parameters that carry row numbers, and
 * registers the interface's table. The method list drives the first two, so a method added to it
 * gets its refusal without any further code. The row-number list does not follow from it and has
 * to be extended by hand.
 */
#include "services/responsables/ServiceMrv_Responsable.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// The macros below turn each entry of the method list into a method body that throws. An entry's
// parameter is a parenthesised pair (type, nom); writing the pair right after a macro's name makes
// it that macro's arguments, which keeps the type and drops the name, so the bodies have unnamed
// parameters. A type with a bare comma, such as a two-argument template, would split the pair into
// three and fail to compile. The method's name is turned into text and joined to the message: for
// Supprimer it ends in "IServiceResponsable.Supprimer".
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceResponsable, CALVANE_METHODES_IServiceResponsable)

#define CALVANE_PP_TYPE_PARAMETRE_RESPONSABLE(donnee, parametre) \
  CALVANE_PP_TYPE_PARAMETRE_RESPONSABLE_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_RESPONSABLE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_RESPONSABLE(Resultat, Nom, ...)                                 \
  Resultat TServiceResponsableNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_RESPONSABLE, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceResponsable." #Nom); \
  }

CALVANE_METHODES_IServiceResponsable(CALVANE_PP_REFUSER_RESPONSABLE)

    const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceResponsable() {
  // Each entry reads method, parameter, kind of row, and a method has as many entries as it has
  // parameters with row numbers: ModifierVille has one for the Responsable it changes and one for
  // the Ville it assigns. In the array methods the path ATableauResponsables.Elements applies the
  // kind to the numbers inside the array. The kind follows the rows passed in, not the service:
  // ReinitialiserDestinatairesSMSPourResponsablesDEleves takes Eleve numbers. Names are strings
  // the compiler does not check, so a renamed method or parameter has to be changed here as well.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCivilite", "Civilite"},
      {"Creer", "ANumeroCree", "Responsable"},
      {"CreerAvecInfosComplet", "ANumeroSituation", "Situation"},
      {"CreerAvecInfosComplet", "ANumeroCivilite", "Civilite"},
      {"CreerAvecInfosComplet", "ANumeroProfession", "Profession"},
      {"CreerAvecInfosComplet", "ANumeroCree", "Responsable"},
      {"CreerAvecInfosCompletAuthDefaut", "ANumeroSituation", "Situation"},
      {"CreerAvecInfosCompletAuthDefaut", "ANumeroCivilite", "Civilite"},
      {"CreerAvecInfosCompletAuthDefaut", "ANumeroProfession", "Profession"},
      {"CreerAvecInfosCompletAuthDefaut", "ANumeroCree", "Responsable"},
      {"ModifierSurModele", "ANumeroResponsable", "Responsable"},
      {"ModifierSurModeleAvecCoordonnees", "ANumeroResponsable", "Responsable"},
      {"ModifierNom", "ANumeroResponsable", "Responsable"},
      {"ModifierPrenoms", "ANumeroResponsable", "Responsable"},
      {"ModifierCivilite", "ANumeroResponsable", "Responsable"},
      {"ModifierCivilite", "ANumeroCivilite", "Civilite"},
      {"ModifierCiviliteTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierCiviliteTableau", "ANumeroCivilite", "Civilite"},
      {"ModifierAdresse1", "ANumeroResponsable", "Responsable"},
      {"ModifierAdresse2", "ANumeroResponsable", "Responsable"},
      {"ModifierAdresse3", "ANumeroResponsable", "Responsable"},
      {"ModifierAdresse4", "ANumeroResponsable", "Responsable"},
      {"ModifierCodePostal", "ANumeroResponsable", "Responsable"},
      {"ModifierVille", "ANumeroResponsable", "Responsable"},
      {"ModifierVille", "ANumeroVille", "Ville"},
      {"ModifierPays", "ANumeroResponsable", "Responsable"},
      {"ModifierPays", "ANumeroPays", "Pays"},
      {"ModifierEmail", "ANumeroResponsable", "Responsable"},
      {"ModifierTelephoneFixe", "ANumeroResponsable", "Responsable"},
      {"ModifierTelephonePortable", "ANumeroResponsable", "Responsable"},
      {"ModifierIndicatif", "ANumeroResponsable", "Responsable"},
      {"ModifierTelephoneBureau", "ANumeroResponsable", "Responsable"},
      {"ModifierLogin", "ANumeroResponsable", "Responsable"},
      {"ModifierLoginSelonModeTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierMotDePasse", "ANumeroResponsable", "Responsable"},
      {"ModifierMotDePasseAleatoireTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierLoginENT", "ANumeroResponsable", "Responsable"},
      {"ModifierLoginCAS", "ANumeroResponsable", "Responsable"},
      {"ModifierSituation", "ANumeroResponsable", "Responsable"},
      {"ModifierSituation", "ANumeroSituation", "Situation"},
      {"ModifierSituationTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierSituationTableau", "ANumeroSituation", "Situation"},
      {"ModifierProfession", "ANumeroResponsable", "Responsable"},
      {"ModifierProfession", "ANumeroProfession", "Profession"},
      {"ModifierProfessionTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierProfessionTableau", "ANumeroProfession", "Profession"},
      {"ModifierAutorisationEmail", "ANumeroResponsable", "Responsable"},
      {"ModifierAutorisationEmailTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierAutorisationSMS", "ANumeroResponsable", "Responsable"},
      {"ModifierAutorisationSMSTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierAutorisationCourrierPapier", "ANumeroResponsable", "Responsable"},
      {"ModifierAutorisationCourrierPapierTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierIdPrv", "ANumeroResponsable", "Responsable"},
      {"ModifierAdressePrivee", "ANumeroResponsable", "Responsable"},
      {"ModifierNbEnfantsACharge", "ANumeroResponsable", "Responsable"},
      {"ModifierNbEnfantsSecondDegre", "ANumeroResponsable", "Responsable"},
      {"ModifierNbEnfantsEtablissement", "ANumeroResponsable", "Responsable"},
      {"AffecterAuthentifiantInitialDeGenre", "ANumeroResponsable", "Responsable"},
      {"AffecterAuthentifiantParDefaut", "ANumeroResponsable", "Responsable"},
      {"AffecterAuthentifiantENTParDefaut", "ANumeroResponsable", "Responsable"},
      {"AffecterAuthentifiantCASParDefaut", "ANumeroResponsable", "Responsable"},
      {"ModifierAuthentifiant", "ANumeroResponsable", "Responsable"},
      {"ModifierAuthentifiantENT", "ANumeroResponsable", "Responsable"},
      {"ModifierAuthentifiantImportENT", "ANumeroResponsable", "Responsable"},
      {"ModifierAuthentifiantCAS", "ANumeroResponsable", "Responsable"},
      {"ModifierCoordonnees", "ANumeroResponsable", "Responsable"},
      {"ModifierCoordonnees", "ANumeroCoordonnees", "Coordonnees"},
      {"ModifierEstDelegue", "ANumeroResponsable", "Responsable"},
      {"ModifierEstDelegueTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierDestinataireInfosGenerales", "ANumeroResponsable", "Responsable"},
      {"ModifierDestinataireInfosGeneralesTableau", "ATableauResponsables.Elements", "Responsable"},
      {"EnleverContraintesDelegue", "ANumeroResponsable", "Responsable"},
      {"ChangerStatutDelegue", "ANumeroResponsable", "Responsable"},
      {"ChangerStatutDelegueTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ReserverIdPrvSiNonAttribue", "ANumeroResponsable", "Responsable"},
      {"ModifierPaysTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierPaysTableau", "ANumeroPays", "Pays"},
      {"ModifierVilleTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierVilleTableau", "ANumeroVille", "Ville"},
      {"ModifierIndicatifTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierLoginENTTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ReinitialiserDestinatairesSMSPourResponsablesDEleves", "ATableauEleves.Elements", "Eleve"},
      {"ReinitialiserDestinatairesSMSPourResponsables", "ATableauResponsables.Elements",
       "Responsable"},
      {"Supprimer", "ANumeroResponsable", "Responsable"},
      {"SupprimerTableau", "ATableauResponsables.Elements", "Responsable"},
      {"ModifierIdentSconet", "ANumeroResponsable", "Responsable"},
  };
  // The list is a function-local static: it is built on the first call, which C++ makes safe
  // between threads, and the reference stays valid until the program ends. Callers share this one
  // constant object and need not copy it.
  return numeros;
}

void EnregistrerServiceResponsable() {
  // What is registered is the description of the interface, obtained without any service object.
  // The refusing class above plays no part in it: it is another implementation of the same
  // methods, not another interface.
  TRegistreInterfacesInvocables::Enregistrer(IServiceResponsable::Table());
}

}  // namespace calvane
