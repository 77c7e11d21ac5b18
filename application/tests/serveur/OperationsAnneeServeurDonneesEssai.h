#pragma once

// The year's and the grid's whole-base operations asked of the data server as the server
// program asks them: on the data server's published base, through its interlocutor, as client
// type 8. Each runs on the data server's base, which then pushes what it changed.

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "application/bases/I_ServiceBasePubliee.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/annee/ServiceMrv_GestionChangementAnneeScolaire.h"
#include "services/conversion/ServiceMrv_GestionConversionBase.h"
#include "services/cours/NumeroArticleParametre.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"
#include "shared/communication/RuzInvocateurService.h"
#include "storage/tables/annee/ServiceParametresAnnee.h"

namespace calvane::essai {

// Runs AAppel on the data server's service I; AMethodesElevesEnErreur (literals) name I's
// methods whose "AElevesEnErreur" names pupils and class parts by row number.
template <class I, class F>
void AppelerSurServeurDonnees(TBaseXi& ABase, TRuzBase& AImage,
                              const std::vector<std::string_view>& AMethodesElevesEnErreur,
                              F&& AAppel) {
  const TRef<IInterlocuteur> serveur =
      TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>()->GetInterlocuteur(
          1);
  ASSERT_NE(serveur, nullptr);
  const TGUID identifiant = serveur->ListeProxies()
                                ->GetProxyParInterface<IServiceBasePubliee>()
                                ->IdentifiantReseauBasePubliee();
  auto invocateur = Creer<TRuzInvocateurService>(*serveur, 8, identifiant);
  auto pair = TProxyGeneriqueServiceInvocable::De<I>(false, 10);
  std::vector<TNumeroArticleParametre> numeros;
  for (const std::string_view methode : AMethodesElevesEnErreur) {
    numeros.push_back({methode, "AElevesEnErreur.Elements.NumeroEleve", "Eleve"});
    numeros.push_back(
        {methode, "AElevesEnErreur.Elements.ListeParties.Elements.NumeroPartie", "PartieDeClasse"});
  }
  if (!numeros.empty())
    DeclarerNumerosArticles(*pair->GetInfoServiceInvocable(), numeros, AImage,
                            {{"Eleve", &TableDeBase<TXiEleve>(ABase)},
                             {"PartieDeClasse", &TableDeBase<TXiPartieDeClasse>(ABase)}});
  pair->SetInvocateur(invocateur);
  const TRef<I> service = Interroger<I>(TRef<IInterface>(pair.get()));
  AAppel(*service);
  pair->SetInvocateur(nullptr);
  invocateur->Detacher();
}

// Moves the data server's year by ADecalage days, both ends.
inline void DeplacerAnneeSurServeurDonnees(TBaseXi& ABase, TRuzBase& AImage, int32_t ADecalage) {
  const auto& annee = ParametresDeBase<TParametresAnnee>(ABase);
  AppelerSurServeurDonnees<IServiceParametresAnnee>(
      ABase, AImage, {"AffecterPremiereDateEtDerniere"}, [&](IServiceParametresAnnee& AService) {
        TypePartiesAvecDatesDEleveDynArray enErreur;
        AService.AffecterPremiereDateEtDerniere(annee.GetPremiereDate() + ADecalage,
                                                annee.GetDerniereDate() + ADecalage, false, false,
                                                false, false, enErreur);
      });
}

}  // namespace calvane::essai
