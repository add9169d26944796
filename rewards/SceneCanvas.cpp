/*
 * Walks the active scene's root objects in order and keeps the latest one with a Canvas; canvases
 * deeper in the tree are not considered.
 */
#include "rewards/SceneCanvas.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"

namespace crypta {

GameObject* LastSceneCanvas(Engine& engine)
{
    Scene* scene = engine.ActiveScene();
    if(!scene)
        return nullptr;
    GameObject* last = nullptr;
    for(GameObject* root : scene->GetRootObjects())
        if(root->GetComponent<Canvas>())
            last = root;
    return last;
}

} // namespace crypta
