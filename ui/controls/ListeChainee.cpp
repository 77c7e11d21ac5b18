/*
 * Keeps a doubly linked list in which the links of the nodes and the two ends change together.
 * Position, membership and count are found by walking from the first node, so their cost grows
 * with the length. Detaching searches for the node before it touches a link, and freeing or
 * extracting a node goes through it.
 */
#include "ui/controls/ListeChainee.h"

namespace calvane {

TListeChainee* CreerListeChainee() {
  return new TListeChainee();
}

void LibererListeChainee(TListeChainee*& AListe) {
  if (!AListe) return;
  for (TMaillon* maillon = AListe->Premier; maillon;) {
    // Read before the delete, since the link goes with the node.
    TMaillon* suivant = maillon->Suivant;
    delete maillon;
    maillon = suivant;
  }
  delete AListe;
  AListe = nullptr;
}

TMaillon* CreerMaillon() {
  return new TMaillon();
}

void LibererMaillon(TMaillon* ANode, TListeChainee* AListe) {
  if (!ANode) return;
  DetacherMaillon(ANode, AListe);
  delete ANode;
}

bool ListeContient(const TMaillon* ANode, const TListeChainee* AListe) {
  return PositionMaillon(ANode, AListe) > 0;
}

void DetacherMaillon(TMaillon* ANode, TListeChainee* AListe) {
  // The search also covers a null list. Without it, a node that belongs nowhere, with both links
  // null, would set both ends of the list to null.
  if (!ANode || !ListeContient(ANode, AListe)) return;
  if (ANode->Precedent)
    ANode->Precedent->Suivant = ANode->Suivant;
  else
    AListe->Premier = ANode->Suivant;
  if (ANode->Suivant)
    ANode->Suivant->Precedent = ANode->Precedent;
  else
    AListe->Dernier = ANode->Precedent;
  ANode->Suivant = ANode->Precedent = nullptr;
}

void InsererMaillon(TMaillon* ANode, int32_t APosition, TListeChainee* AListe) {
  if (!ANode || !AListe) return;
  // The node must not be linked anywhere yet: its links are overwritten without unhooking its old
  // neighbours.
  if (APosition <= 1 || !AListe->Premier) {
    ANode->Precedent = nullptr;
    ANode->Suivant = AListe->Premier;
    if (AListe->Premier) AListe->Premier->Precedent = ANode;
    AListe->Premier = ANode;
    if (!AListe->Dernier) AListe->Dernier = ANode;
    return;
  }
  // With nodes A, B and C, position 2 finds B and the new node goes between A and B; position 4
  // finds nothing and it goes after C.
  TMaillon* place = MaillonA(APosition, AListe);
  if (!place) {
    ANode->Precedent = AListe->Dernier;
    ANode->Suivant = nullptr;
    AListe->Dernier->Suivant = ANode;
    AListe->Dernier = ANode;
    return;
  }
  ANode->Suivant = place;
  ANode->Precedent = place->Precedent;
  // A predecessor exists here, since position 1 and below returned earlier.
  place->Precedent->Suivant = ANode;
  place->Precedent = ANode;
}

TMaillon* ExtraireMaillon(int32_t APosition, TListeChainee* AListe) {
  TMaillon* maillon = MaillonA(APosition, AListe);
  if (maillon) DetacherMaillon(maillon, AListe);
  return maillon;
}

int32_t PositionMaillon(const TMaillon* ANode, const TListeChainee* AListe) {
  if (!ANode || !AListe) return 0;
  int32_t position = 1;
  for (const TMaillon* maillon = AListe->Premier; maillon; maillon = maillon->Suivant, ++position)
    if (maillon == ANode) return position;
  return 0;
}

TMaillon* MaillonA(int32_t APosition, const TListeChainee* AListe) {
  if (!AListe) return nullptr;
  TMaillon* maillon = AListe->Premier;
  for (int32_t position = 1; maillon && position < APosition; ++position)
    maillon = maillon->Suivant;
  return maillon;
}

int32_t NombreMaillons(const TListeChainee* AListe) {
  int32_t nombre = 0;
  for (const TMaillon* maillon = AListe ? AListe->Premier : nullptr; maillon;
       maillon = maillon->Suivant)
    ++nombre;
  return nombre;
}

}  // namespace calvane
