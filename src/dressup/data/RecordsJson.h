/*
 * Names, record by record, the members that the JSON form carries, which ties the plain catalogue
 * structs to the JSON reader and writer. A member added to one of these structs must be named in
 * its list too, or it is not carried.
 */
#pragma once

// The JSON members of every dress-up record, in declaration order (also the save-file order).

#include "dressup/data/BodyJsonObject.h"
#include "dressup/data/ColorJsonObject.h"
#include "dressup/data/FontJsonObejct.h"
#include "dressup/data/RoomJsonObject.h"
#include "dressup/data/TaoJsonObject.h"
#include "platform/io/Json.h"

namespace dressup {

// GroupItem has a list of its own because TaoJsonObject holds one as its group member.
ENGINE_JSON_RECORD(BodyJsonObject, dressupID, BigEquipTypeID, isShowStore, SmallEquipType, isNew, isUnlock, productPrice,
                   colorR, colorG, colorB, layerIndex01, layerIndex02, tag, tagValue, colorId)
ENGINE_JSON_RECORD(RoomJsonObject, dressupId, categoryId, name, myScale, isShow, layerIndex, xPos, yPos, ratio, FlipDir,
                   repeatLimit)
ENGINE_JSON_RECORD(GroupItem, itemId, type)
ENGINE_JSON_RECORD(TaoJsonObject, packageId, shopImg, dressType, price, sort, discount, discountPrice, isNew, isDressup,
                   isDiamond, group, isShowIcon, AdvUnlockNum)
ENGINE_JSON_RECORD(ColorJsonObject, rowId, type, colorLabel)
ENGINE_JSON_RECORD(FontJsonObejct, FontType, iconName, fontName, xPos, yPos, zRot, saveText)

}  // namespace dressup
