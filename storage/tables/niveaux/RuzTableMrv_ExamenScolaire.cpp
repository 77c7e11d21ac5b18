/*
 * Reads the exam series of a base and makes sure that the predefined ones are there.
 * InstancierTableStockee picks the reader by the version of the base and declares the manager of
 * the initial rows; the old reader translates origins through OrigineExamenAvant24.
 * CreerArticlesSysteme then looks for a predefined series by its origin, next by its texts, and
 * creates it last. It reports the number it ends with to the table, so the steps before it may
 * fail without ending the pass.
 */
#include "storage/tables/niveaux/RuzTableMrv_ExamenScolaire.h"

#include <array>
#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"
#include "storage/tables/niveaux/ServiceExamenScolaire.h"

namespace calvane {

namespace {

// The position of a text is its identity here: kExamensPredefinis refers to these entries by
// index, so inserting or moving one means renumbering there.
constexpr std::array<TChaineRessource, 9> kChainesExamenScolaire = {{
    {"UtilitaireMrv_DefinitionBrevet_RS_AbGenerale", 86502, "G"},
    {"UtilitaireMrv_DefinitionBrevet_RS_LibGenerale", 86503, "générale"},
    {"UtilitaireMrv_DefinitionBrevet_RS_LibGeneraleOptionFacultative", 86504,
     "générale option facultative"},
    {"UtilitaireMrv_DefinitionBrevet_RS_OptionFacultative", 86505, "Option facultative"},
    {"UtilitaireMrv_DefinitionBrevet_RS_AbProfessionelle", 86506, "SP"},
    {"UtilitaireMrv_DefinitionBrevet_RS_LibProfessionelle", 86507, "professionnelle sans option"},
    {"UtilitaireMrv_DefinitionBrevet_RS_AbProfessionnelleAgricole", 86508, "SPA"},
    {"UtilitaireMrv_DefinitionBrevet_RS_LibProfessionnelleAgricole", 86509,
     "professionnelle, option agricole"},
    {"UtilitaireMrv_DefinitionBrevet_RS_OptionAgricole", 86510, "Option agricole"},
}};

struct TExamenPredefini {
  TypeOrigineCreationExamenScolaire Origine;
  int Abreviation;  // indexes in kChainesExamenScolaire; -1: empty text
  int Libelle;
  int Option;
};

// The second row, 0, 2, 3, gives "G", "générale option facultative" and "Option facultative". The
// first row shares the abbreviation "G", so the long label is what tells the two general series
// apart.
constexpr TExamenPredefini kExamensPredefinis[] = {
    {OCES_Pre_SerieGenerale, 0, 1, -1},
    {OCES_Pre_SerieGeneraleOptionFacultative, 0, 2, 3},
    {OCES_Pre_SerieProfessionnelle, 4, 5, -1},
    {OCES_Pre_SerieProfessionnelleOptionAgricole, 6, 7, 8},
};

std::string TexteExamenPredefini(int AIndice) {
  // The negative index is tested before the array is read, as -1 stands for no text.
  return AIndice < 0 ? std::string() : ChaineRessource(kChainesExamenScolaire[AIndice]);
}

}  // namespace

TypeOrigineCreationExamenScolaire OrigineExamenAvant24(uint8_t AOrigineStockee) {
  // The old enum numbers its values from 0 in declaration order, so its order must not change. A
  // stored 11 (SCLV2_SANSOPTION) becomes the general series and 8 (SPA) the agricultural one,
  // while 2 (SCLV2_GREC) falls to the default and becomes a user's series.
  switch (AOrigineStockee) {
    case OCES_Avant24_Pre_BrevetSCLV2_LATIN:
      return OCES_Pre_SerieGeneraleOptionFacultative;
    case OCES_Avant24_Pre_BrevetSP_LV1:
      return OCES_Pre_SerieProfessionnelle;
    case OCES_Avant24_Pre_BrevetSPA:
      return OCES_Pre_SerieProfessionnelleOptionAgricole;
    case OCES_Avant24_Pre_BrevetSCLV2_SANSOPTION:
      return OCES_Pre_SerieGenerale;
    default:
      return OCES_Utilisateur;
  }
}

void TRuzExamenScolaireAvant24_0_0::RuzVersArticle(const TypeRuzExamenScolaireAvant24_0_0& ARuz,
                                                   TypeExamenScolaire& AArticle, uint8_t,
                                                   TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  // The origin is the one field that needs translating; the others are copied as they are.
  AArticle.OrigineCreation = OrigineExamenAvant24(ARuz.OrigineCreation);
  AArticle.Abreviation = ARuz.Abreviation;
  AArticle.LibelleCourt = ARuz.LibelleCourt;
  AArticle.LibelleLong = ARuz.LibelleLong;
  AArticle.LibelleOption = ARuz.LibelleOption;
}

void TGestionnaireArticlesInitiauxExamenScolaire::CreerArticlesSysteme(bool ACreationInterdite) {
  for (const TExamenPredefini& predefini : kExamensPredefinis) {
    // Declared outside the try block so that a number found before an exception is still there for
    // AjouterExamenPredefini.
    uint32_t numero = 0;
    try {
      numero = FTable.ExamenDOrigine(predefini.Origine);
      if (numero == 0) {
        TypeExamenScolaire cle;
        cle.Abreviation = TexteExamenPredefini(predefini.Abreviation);
        cle.LibelleLong = TexteExamenPredefini(predefini.Libelle);
        // The key carries both the abbreviation and the long label, since "G" alone would fit two
        // predefined series.
        numero = FTable.IndexAbreviation()->ChercherNumero(cle);
        const TRef<IServiceExamenScolaire> service = ServiceDeBase<IServiceExamenScolaire>(FBase);
        if (numero == 0 && !ACreationInterdite) {
          const std::string option = TexteExamenPredefini(predefini.Option);
          if (service) {
            // The service hands back the new number through its last argument, which the test
            // below reads. The full label is given twice, just as the table branch uses it for
            // both the short and the long label.
            service->Creer(predefini.Origine, cle.Abreviation, cle.LibelleLong, cle.LibelleLong,
                           option, numero);
          } else {
            TypeExamenScolaire examen = FTable.NouvelArticle();
            examen.OrigineCreation = predefini.Origine;
            examen.Abreviation = cle.Abreviation;
            examen.LibelleCourt = cle.LibelleLong;
            examen.LibelleLong = cle.LibelleLong;
            examen.LibelleOption = option;
            numero = FTable.Creer(examen);
          }
          if (numero != 0) FJournal.push_back("Creer " + std::to_string(numero));
        } else if (numero != 0 && !ACreationInterdite) {
          // Putting the origin on the matched row lets the next pass find it with ExamenDOrigine,
          // even if its texts have been changed since.
          if (service) {
            service->ModifierOrigineCreation(numero, predefini.Origine);
            FJournal.push_back("Modifier " + std::to_string(numero));
          } else {
            TypeExamenScolaire examen = FTable.Donnees(numero);
            examen.OrigineCreation = predefini.Origine;
            // Without the service, the journal gets a line when the table accepts the change.
            if (FTable.Modifier(numero, examen))
              FJournal.push_back("Modifier " + std::to_string(numero));
          }
        }
      }
    } catch (const std::exception&) {
      // Ignored: whatever was found still counts as the predefined series.
    }
    // Reached once per predefined series, in list order, with 0 when none was found or made. With
    // creation forbidden, a row matched by its texts is passed on too, although its origin was
    // left alone.
    FTable.AjouterExamenPredefini(numero);
  }
}

TRuzXi* InstancierTableStockee(const TXiExamenScolaire*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  using X = TXiExamenScolaire;
  TRuzXi* table = nullptr;
  // A base at 24 already stores today's origins, so it takes the plain row form; sending it
  // through the old reader would translate them a second time.
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{24}))
    table = ARuzBase.AjouterTable<TRuzExamenScolaireAvant24_0_0, X>(APremiereVersion, ANom);
  else
    table = ARuzBase.AjouterTable<TRuzXiMrvDeLigne<X>, X>(APremiereVersion, ANom);
  if (auto* examens = dynamic_cast<X*>(ARuzBase.BaseXi().GetTableFromType(X::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        X::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxExamenScolaire>(*examens, &ARuzBase.BaseXi()));
  return table;
}

void EnregistrerRuzTableMrv_ExamenScolaire() {
  DeclarerChainesRessources(kChainesExamenScolaire);
}

}  // namespace calvane
