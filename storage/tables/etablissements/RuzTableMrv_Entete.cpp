#include "storage/tables/etablissements/RuzTableMrv_Entete.h"

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/erreurs/Erreur.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/etablissements/ServiceEntete.h"
#include "storage/images/ConversionImageJPEG.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSLogoEnteteNonConverti{"Entete_SLogoNonConverti", 77110,
                                                   "Logo de l'en-tête « %s » non converti : %s"};

}  // namespace

void TGestionnaireArticlesInitiauxEntete::CreerArticlesSysteme(bool ACreationInterdite) {
  uint32_t principal = 0;
  for (uint32_t numero : FEntetes.ListeNumeros())
    if (FEntetes.Donnees(numero).OrigineCreation == OCE_Pre_Principal) {
      principal = numero;
      break;
    }
  if (principal == 0 && !ACreationInterdite) {
    try {
      const std::string libelle = LibelleEntetePrincipal();
      // A user letterhead already holds the label, which is unique: it becomes
      // the principal one rather than the base staying without any.
      if (const uint32_t homonyme = FEntetes.EnteteDeLibelle(libelle)) {
        TypeEnteteCP entete = FEntetes.Donnees(homonyme);
        entete.OrigineCreation = OCE_Pre_Principal;
        if (const TRef<IServiceEntete> service = ServiceDeBase<IServiceEntete>(FBase))
          service->ModifierSurModele(homonyme, entete);
        else
          FEntetes.Modifier(homonyme, entete);
        FJournal.push_back("ModifierSurModele " + std::to_string(homonyme));
        principal = homonyme;
      } else {
        TypeEnteteCP entete = FEntetes.NouvelArticle();
        entete.OrigineCreation = OCE_Pre_Principal;
        entete.Libelle = libelle;
        if (const TRef<IServiceEntete> service = ServiceDeBase<IServiceEntete>(FBase))
          service->CreerSurModele(entete, principal);
        else
          principal = FEntetes.Creer(entete);
        FJournal.push_back("CreerSurModele " + std::to_string(principal));
      }
    } catch (const std::exception&) {
      principal = 0;
    }
  }
  FEntetes.SetEntetePrincipal(principal);
}

void TConvertisseurEnteteAvant22::Executer(TRef<IErreur>& AErreur) {
  for (uint32_t numero : FEntetes.ListeNumeros()) {
    TypeEnteteCP entete;
    if (!FEntetes.LireArticleSiExistant(numero, entete) || entete.Logo.empty()) continue;
    try {
      entete.Logo = ConvertirOctetsImageEnJPEGOuLever(entete.Logo, ".bmp");
      FEntetes.Modifier(numero, entete);
      FJournal.push_back("ModifierSurModele " + std::to_string(numero));
    } catch (const std::exception& e) {
      const std::string message =
          Formater(ChaineRessource(kSLogoEnteteNonConverti), {entete.Libelle, e.what()});
      FJournal.push_back(message);
      TErreur_::AttacherA(Creer<TErreur>(message), AErreur, message);
    }
  }
}

TRuzXi* InstancierTableStockee(const TXiEntete*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = ARuzBase.AjouterTable<TRuzEntete, TXiEntete>(APremiereVersion, ANom);
  auto* entetes =
      dynamic_cast<TXiEntete*>(ARuzBase.BaseXi().GetTableFromType(TXiEntete::ClasseStatique()));
  if (!entetes) return table;
  ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
      TXiEntete::ClasseStatique(),
      Creer<TGestionnaireArticlesInitiauxEntete>(*entetes, &ARuzBase.BaseXi()));
  TDictionnaireConvertisseurs* convertisseurs = ARuzBase.Convertisseurs();
  if (convertisseurs && VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{22, 0, 0, 0}))
    convertisseurs->AjouterConvertisseur(kNomConvertisseurEntete,
                                         CreerPossede<TConvertisseurEnteteAvant22>(*entetes));
  return table;
}

}  // namespace calvane
