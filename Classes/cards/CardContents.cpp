/*
 * Registers a creator for each card screen in the content table, keyed by its content class.
 * Screens the main layer talks to through an interface go through CContentCreators::make with that
 * interface type. The rest go through plainNode, which hands back the created node with no
 * interface. installCardContents has to run before the table is asked for any of these classes.
 */
#include "cards/CardContents.h"

#include "cards/HandBook.h"
#include "cards/TeamStaticLayer.h"
#include "cards/WuJiangXinXiBackLayer.h"
#include "cards/ZhengFaStaticLayer.h"
#include "main/MainContents.h"

namespace velkor {

namespace {

// A content the layer adds and never calls: no interface kept.
template <class Node>
CContent plainNode(int) {
    // The int argument is ignored, and the null second member records that no interface is kept
    // for this node.
    return CContent{Node::create(), nullptr};
}

}  // namespace

void installCardContents() {
    using C = ContentClass;
    CContentCreators::install(C::ZhengFaStaticLayer,
                              &CContentCreators::make<CzhengFaStaticLayer, CFromationSetInfoInterface>);
    CContentCreators::install(C::ZhengFaButtonLayer, &plainNode<CzhengFaButtonLayer>);
    CContentCreators::install(C::TeamStaticLayer, &CContentCreators::make<TeamStaticLayer, CTeamInterface>);
    CContentCreators::install(C::TemaBackLyaer, &plainNode<CTemaBackLyaer>);
    CContentCreators::install(C::WuJiangXinXiBackLayer,
                              &CContentCreators::make<CWuJiangXinXiBackLayer, CGeneralInfoInterface>);
    CContentCreators::install(C::WuJiangXinXiButtonLayer, &plainNode<CWuJiangXinXiButtonLayer>);
    CContentCreators::install(C::HandBook, &plainNode<CHandBook>);
}

}  // namespace velkor
