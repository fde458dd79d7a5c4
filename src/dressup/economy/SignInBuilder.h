#pragma once

namespace app {
class StoreView;
}

namespace engine {
class Node;
}

namespace dressup {

class NetQiandao;

// The daily sign-in: its panel over the views and its round open button on the start view.
class SignInBuilder {
public:
    // `startContent` receives the open button; the panel's shop button leads to `store`.
    static NetQiandao* Build(engine::Node* overlays, engine::Node* startContent, app::StoreView* store);
};

}  // namespace dressup
