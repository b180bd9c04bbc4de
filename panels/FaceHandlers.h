// The click handlers of the face panel, one per control of its tab table (listener keys are
// these names). The velocity guard of the four scrolling strips is applied by the wiring
// (panels/FacePanel.cpp), not here. Peers: panels/FaceTints.h.
#pragma once

namespace stage { struct Event; }

namespace poppet {

class MenuPanel;

void skinColoursClick(MenuPanel& menu, stage::Event& e);
void browsClick(MenuPanel& menu, stage::Event& e);
void eyesClick(MenuPanel& menu, stage::Event& e);
void eyesColoursClick(MenuPanel& menu, stage::Event& e);
void linerColoursClick(MenuPanel& menu, stage::Event& e);
void linerAlphaClick(MenuPanel& menu, stage::Event& e);
void linerXClick(MenuPanel& menu, stage::Event& e);
void shadowColoursClick(MenuPanel& menu, stage::Event& e);
void shadowAlphaClick(MenuPanel& menu, stage::Event& e);
void shadowXClick(MenuPanel& menu, stage::Event& e);
void lipsClick(MenuPanel& menu, stage::Event& e);
void lipsColoursClick(MenuPanel& menu, stage::Event& e);
void frecklesClick(MenuPanel& menu, stage::Event& e);
void blushClick(MenuPanel& menu, stage::Event& e);

}  // namespace poppet
