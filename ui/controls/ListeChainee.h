#pragma once

#include <cstdint>

namespace calvane {

// A node of a doubly linked list; the payload belongs to the list's user.
struct TMaillon {
  void* Donnee = nullptr;
  TMaillon* Suivant = nullptr;
  TMaillon* Precedent = nullptr;
};

// The rows of the owner-drawn list: positions count from 1 (0 and 1 both designate the first).
struct TListeChainee {
  TMaillon* Premier = nullptr;
  TMaillon* Dernier = nullptr;
};

TListeChainee* CreerListeChainee();
// Frees every node (not the payloads) and the list; AListe becomes null.
void LibererListeChainee(TListeChainee*& AListe);
TMaillon* CreerMaillon();
// Unlinks the node when it is in the list, then frees it.
void LibererMaillon(TMaillon* ANode, TListeChainee* AListe);
bool ListeContient(const TMaillon* ANode, const TListeChainee* AListe);
// Nothing when the node is not in the list.
void DetacherMaillon(TMaillon* ANode, TListeChainee* AListe);
// Before the node at APosition; first at 1 or below or into an empty list; appended past the end.
void InsererMaillon(TMaillon* ANode, int32_t APosition, TListeChainee* AListe);
// Detached and returned; null past the end.
TMaillon* ExtraireMaillon(int32_t APosition, TListeChainee* AListe);
// 0 when the node is not in the list.
int32_t PositionMaillon(const TMaillon* ANode, const TListeChainee* AListe);
TMaillon* MaillonA(int32_t APosition, const TListeChainee* AListe);
int32_t NombreMaillons(const TListeChainee* AListe);

}  // namespace calvane
