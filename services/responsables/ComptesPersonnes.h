#pragma once

// What every person with a contact row and accounts (responsibles, staff, inspectors) does
// alike: the default standard and ENT accounts given at creation, and the contact row and
// accounts that go with the person's row.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

// What becomes of a CAS account the creating row names.
enum class TypeCompteCASCree { Aucun, GardeSIlExiste };

// The standard and ENT accounts the row lacks, built by TRequetes (whose connection kind the
// accounts get) from the row's name and APrenom; none without an account table or a
// configuration. The logins are built and stored enciphered; nothing here reads them in clear.
template <class TRequetes, class TTable, class TLigne>
void CreerComptesParDefautManquants(TBaseXi& ABase, TTable& APersonnes, TLigne& ALigne,
                                    const std::string& APrenom, TypeCompteCASCree ACAS) {
  auto* comptes = TableDeBaseSiPresente<TXiAuthentifiant>(ABase);
  const auto* configuration = ParametresDeBaseSiPresent<TParametresConfiguration>(ABase);
  if (comptes && configuration) {
    TRequetes requetes(*comptes, *configuration, APersonnes);
    if (!comptes->ArticleExiste(ALigne.NumeroAuthentifiant))
      ALigne.NumeroAuthentifiant = requetes.CreerCompteParDefaut(ALigne.Nom, APrenom, GAut_Morvex);
    if (!comptes->ArticleExiste(ALigne.NumeroAuthentifiantENT))
      ALigne.NumeroAuthentifiantENT = requetes.CreerCompteParDefaut(ALigne.Nom, APrenom, GAut_ENT);
  }
  if (ACAS == TypeCompteCASCree::Aucun || !comptes ||
      !comptes->ArticleExiste(ALigne.NumeroAuthentifiantCAS))
    ALigne.NumeroAuthentifiantCAS = 0;
}

// The contact row and the accounts given, those that exist; 0 names none.
void SupprimerCoordonneesEtComptes(TBaseXi& ABase, uint32_t ACoordonnees,
                                   std::initializer_list<uint32_t> AComptes);

// The same for a person's row: its contact row, standard, ENT and CAS accounts.
template <class TLigne>
void SupprimerCoordonneesEtComptesDe(TBaseXi& ABase, const TLigne& ALigne) {
  SupprimerCoordonneesEtComptes(
      ABase, ALigne.NumeroCoordonnees,
      {ALigne.NumeroAuthentifiant, ALigne.NumeroAuthentifiantENT, ALigne.NumeroAuthentifiantCAS});
}

}  // namespace calvane
